/*
 * Shows a panel of buttons through a camera of its own, which sees just the panel's layer. `wake`
 * makes and sizes that camera, and a resize fits it to the screen again.
 */
#include "platform/input/DebugPanel.h"

#include "platform/input/BoxCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/Label.h"
#include "platform/render/Screen.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/SceneObject.h"

namespace {

constexpr int panelLayer = 28;
constexpr int panelOrder = 1000;
constexpr float textSize = 16;
constexpr Colour buttonColour = Colour::hex(0x202020, 0.8f);

class DebugButton final : public Component {
public:
    explicit DebugButton(Callback onPressed) : onPressed_(std::move(onPressed)) {}

private:
    void onClick() override { onPressed_(); }

    Callback onPressed_;
};

}  // namespace

void DebugPanel::wake() {
    object().layer = panelLayer;
    camera_ = object().addChild("DebugCamera").add<Camera>();
    camera_->layerMask = 1U << panelLayer;
    camera_->order = panelOrder;
    // The camera must exist by now, as this call sizes and places it.
    onScreenResized();
}

// One unit is one pixel, and the panel's origin is the screen's top left corner.
void DebugPanel::onScreenResized() {
    const Vec2 half = Screen::size() / 2.f;
    // The size is half the height: a screen of 800 by 600 gives 300, with the camera at (400,
    // -300).
    camera_->orthographicSize = half.y;
    camera_->object().localPosition = {half.x, -half.y, 0};
}

void DebugPanel::addButton(const std::string& text, Rectangle rectangle, Callback onPressed) {
    const Vec2 size{rectangle.width, rectangle.height};
    // The rectangle gives a top left corner with y counted downwards, but the object sits at its
    // centre with y upwards: 100 by 40 at (10, 20) lands at (60, -40).
    SceneObject& button = object().addChild(text, {rectangle.x + size.x / 2, -rectangle.y - size.y / 2, 0});
    button.add<SpriteRenderer>(Sprite::solid(size), buttonColour);
    button.add<Label>(text, TextStyle{.font = Font::Body, .size = textSize});
    button.add<BoxCollider>(size);
    button.add<DebugButton>(std::move(onPressed));
}
