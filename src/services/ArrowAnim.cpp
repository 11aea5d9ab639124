/*
 * Runs two ping-pong tweens on shared options, so the arrow is fully faded just as it reaches
 * local y 0.08.
 */
#include "services/ArrowAnim.h"

#include "platform/scene/SceneObject.h"
#include "platform/tween/Tween.h"

namespace {

constexpr float driftToY = 0.08f;

}  // namespace

void ArrowAnim::start() {
    const TweenOptions toAndFro{.time = 1.5f, .ease = Ease::Linear, .space = Space::Local, .loop = Loop::PingPong};
    Tween::fadeTo(object(), 0, toAndFro);
    Tween::moveTo(object(), Axes::onlyY(driftToY), toAndFro);
}
