#pragma once

#include "platform/Math.h"
#include "platform/scene/Component.h"

/// Beside a `Help`, and added after it: brings the cells that it has drawn to the middle of its window, and closer
/// when they are few.
class DemonstrationView final : public Component {
public:
    Vec2 windowSize{0};  ///< In the parent's units.
    float largestScale = 1;

private:
    void start() override;
};
