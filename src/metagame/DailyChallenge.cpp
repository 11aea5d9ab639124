/*
 * Animates the challenge button for as long as the scene lasts, and on a press opens the challenge
 * list or the lives page. Presses are ignored while the map is not free for a page.
 */
#include "metagame/DailyChallenge.h"

#include "metagame/Buttonlives.h"
#include "metagame/LController.h"
#include "metagame/MetaGame.h"
#include "metagame/TargetBoard.h"
#include "platform/scene/SceneObject.h"
#include "platform/tween/Tween.h"

namespace {
constexpr float pulseScale = 1.1f;
constexpr float pulseTime = 0.6f;
// Five whole turns, so the rays end at the angle where they began and the next round joins without
// a jump. At 25 seconds a turn takes 5.
constexpr float raysDegrees = -5 * 360;
constexpr float raysTime = 25;
constexpr float raysPause = 0.4f;
}  // namespace

void DailyChallenge::start() {
    for (SceneObject* part : {&object(), DaillyText.get()})
        Tween::scaleTo(*part, Axes::onlyXY(pulseScale, pulseScale),
                       {.time = pulseTime, .ease = Ease::Linear, .loop = Loop::PingPong});
    turnRays();
}

void DailyChallenge::turnRays() {
    // Each round starts the next when it completes, with the pause in between.
    Tween::rotateBy(
        *Rays, {0, 0, raysDegrees},
        {.time = raysTime, .delay = raysPause, .ease = Ease::Linear, .onComplete = {this, &DailyChallenge::turnRays}});
}

void DailyChallenge::onPointerDown() {
    if (!LController::isFreeForPage()) return;
    if (MetaGame::hasLives())
        TargetBoard::obj->ShowChallengeMode();
    else
        Buttonlives::obj->ShowLifepage();
}
