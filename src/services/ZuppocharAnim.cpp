/*
 * Plays the mascot's clips by writing one integer parameter on the Animator of the same object.
 * The constructor ties each message name to a method, so that a clip can be started or its end
 * reported by name, and each end message puts the parameter back to Idle. The Animator is fetched
 * in wake, which therefore has to run before a message can show a clip.
 */
#include "services/ZuppocharAnim.h"

#include <array>

#include "board/DruskLevelParserXML.h"
#include "platform/Random.h"
#include "platform/animation/Animator.h"
#include "platform/scene/SceneObject.h"
#include "platform/tween/Tween.h"
#include "services/RPlayer.h"

namespace {

constexpr Vec3 offScreenOnRescueLevels{45, 0, 0};
constexpr float homeX = 5;

}  // namespace

ZuppocharAnim::ZuppocharAnim() {
    listen("RandomAnim", &ZuppocharAnim::RandomAnim);
    listen("HintClip", &ZuppocharAnim::HintClip);
    listen("HelloClip", &ZuppocharAnim::HelloClip);
    listen("MoonWalk", &ZuppocharAnim::MoonWalk);
    listen("JumpAndClap", &ZuppocharAnim::JumpAndClap);
    listen("ClapEnded", &ZuppocharAnim::ClapEnded);
    listen("WatchEnded", &ZuppocharAnim::WatchEnded);
    listen("HelloEnded", &ZuppocharAnim::HelloEnded);
    listen("HintAnimEnded", &ZuppocharAnim::HintAnimEnded);
    listen("JumpAndClapEnded", &ZuppocharAnim::JumpAndClapEnded);
    listen("BalleBalleEnd", &ZuppocharAnim::BalleBalleEnd);
    listen("HappyJumpEnd", &ZuppocharAnim::HappyJumpEnd);
    listen("MoonWalkEnded", &ZuppocharAnim::MoonWalkEnded);
}

void ZuppocharAnim::wake() {
    obj = this;
    anim = object().get<Animator>();
    if (DruskLevelParserXML::isanimalRescueGame)
        Tween::moveTo(object(), object().localPosition + offScreenOnRescueLevels, {.time = 0.1f});
}

void ZuppocharAnim::RandomAnim() {
    // Picks from a list because the clip numbers have gaps: a plain range from 1 to 8 could also
    // give 3 or 5, which name no clip.
    no = Random::pick(std::array{Clap, Watch, Hello});
    show(no);
}

void ZuppocharAnim::HintClip() {
    no = Random::pick(std::array{Hint, Hello});
    show(no);
}

void ZuppocharAnim::MoonWalkEnded() {
    show(Idle);
    Tween::moveTo(object(), Axes::onlyX(homeX), {.time = 0.5f});
}

void ZuppocharAnim::show(int clip) {
    anim->setInteger(clipParameter, clip);
}

void ZuppocharAnim::showWithSound(int clip) {
    show(clip);
    // Without an RPlayer the clip still plays, only silently.
    if (RPlayer::obj) RPlayer::obj->PlaySource4Clip(Source4Clip::MascotDance);
}
