#include "pieces/BeamScript.h"

#include "platform/scene/SceneObject.h"
#include "platform/tween/Tween.h"

namespace {
constexpr float stretchTime = 0.2f;
constexpr float fadeTime = 0.2f;
}  // namespace

void BeamScript::animate() {
    Tween::scaleTo(object(), Axes::onlyXY(stretched_.x, stretched_.y), {.time = stretchTime, .ease = Ease::Linear});
    Tween::fadeTo(object(), 0, {.time = fadeTime, .delay = stretchTime});
}

// At once: nobody sees it happen, and the pool may want the beam again in this very frame.
void BeamScript::init() {
    Tween::stop(object());
    object().localScale = {0, 0, object().localScale.z};
    object().opacity = 1;
}
