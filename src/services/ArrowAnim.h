#pragma once

#include "platform/scene/Component.h"

/// A hint arrow that drifts and fades, back and forth.
class ArrowAnim final : public Component {
    void start() override;
};
