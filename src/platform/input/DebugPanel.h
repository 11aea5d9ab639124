#pragma once

#include <functional>
#include <string>

#include "platform/scene/Component.h"

class Camera;

/// Plain buttons for developers, at fixed screen pixels above everything else.
class DebugPanel final : public Component {
public:
    /// Screen pixels from the top left.
    struct Rectangle {
        float x, y, width, height;
    };

    /// The button's object is named after its text.
    void addButton(const std::string& text, Rectangle rectangle, Callback onPressed);

private:
    void wake() override;
    void onScreenResized() override;

    Ref<Camera> camera_;
};
