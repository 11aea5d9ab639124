/*
 * Rocks the closed reward box, swaps it for the open one on a tap, and then brings out the coin
 * picture and leads on to the level-complete page.
 */
#include "metagame/GoldCoinBox.h"

#include "goals/LcAnim.h"
#include "goals/PlayedLevel.h"
#include "platform/scene/SceneObject.h"
#include "platform/tween/Tween.h"
#include "services/RPlayer.h"

namespace {

constexpr float rockAngle = -20;
constexpr float bobY = -0.33f;
constexpr float rewardY = 4.3f;
constexpr float openingTime = 0.3f;
constexpr float admiringTime = 3;

TweenOptions toAndFro(float time) {
    return {.time = time, .ease = Ease::Linear, .space = Space::Local, .loop = Loop::PingPong};
}

}  // namespace

void GoldCoinBox::start() {
    if (!GbClose) return;
    // The closed box swings between these offsets and its resting pose, half a second each way.
    Tween::rotateFrom(*GbClose, Axes::onlyZ(rockAngle), toAndFro(0.5f));
    Tween::moveFrom(*GbClose, Axes::onlyZ(-1), toAndFro(0.5f));
}

void GoldCoinBox::ShowGoldBox() {
    // Two quick presses both arrive before the closed box is gone.
    if (coinimg) return;
    // The chosen picture also marks the box as opened, which the check above relies on. Challenges
    // up to and including `lastEarlyChallenge` show 50 coins, later ones 100.
    coinimg = challengeNumber() <= LcAnim::lastEarlyChallenge ? Coins50 : coins100;
    TapImg->setActive(false);
    GbClose->setActive(false);
    GbOPen->setActive(true);
    callAfter(openingTime, &GoldCoinBox::showCongratulation);
    Tween::moveFrom(*GbOPen, Axes::onlyY(bobY), toAndFro(1));
}

void GoldCoinBox::showCongratulation() {
    coinimg->setActive(true);
    Tween::scaleTo(*coinimg, Axes::onlyXY(1, 1), {.time = 0.2f});
    Tween::moveTo(*coinimg, Axes::onlyY(rewardY), {.time = 0.5f, .space = Space::Local});
    // The completion page is due three seconds after the coins appear, about 3.3 seconds after the
    // tap.
    if (LcAnim::Obj) LcAnim::Obj->callAfter(admiringTime, &LcAnim::ShowLevelCompletepage);
    if (RPlayer::obj) RPlayer::obj->PlaySource5Clip(Source5Clip::Celebration);
}
