/*
 * Everything here hangs on timers and tweens set up in `start`: the title grows, the play button
 * moves in, and confetti and the first-run mark follow after fixed delays. `CloudAnim` is the way
 * out, covering the menu before `Loading` fetches the map. `obj` is set in `start`, not in `wake`,
 * so other components' `wake` cannot count on it.
 */
#include "metagame/Menu.h"

#include "metagame/MetaGame.h"
#include "platform/Device.h"
#include "platform/animation/Animator.h"
#include "platform/scene/Scenes.h"
#include "platform/storage/Prefs.h"
#include "platform/tween/Tween.h"
#include "social/InitializeBackendUser.h"

namespace {
constexpr float restDepth = -10;
constexpr Vec3 playButtonPlace{-0.0233f, -3.6f, -0.96f};
constexpr float firstRunDelay = 4.5f;
constexpr float confettiDelay = 5;
constexpr float confettiOnTime = 2.2f;
constexpr float confettiOffTime = 2;
constexpr std::size_t shortestReferrer = 3;
constexpr const char* firstRunKey = "PlayingForFirstTime";
}  // namespace

void Menu::wake() {
    MetaGame::setCover(false);
}

void Menu::start() {
    obj = this;
    count = 1;
    Tint->setActive(false);
    PaperParticle->setActive(false);
    Tittle->get<Animator>()->setEnabled(false);

    Tween::moveTo(object(), Axes::onlyZ(restDepth), {.time = 3, .delay = 0.6f});
    // The title's own animation waits for this tween to end, 3.5 s after the start.
    Tween::scaleTo(TittleAnimation->object(), Vec3{1},
                   {.time = 3, .delay = 0.5f, .onComplete = {this, &Menu::TittleAnim}});
    Tween::moveTo(*Play, playButtonPlace, {.time = 1, .delay = 1});
    callAfter(confettiDelay, &Menu::CharPlayAnim);
    callAfter(firstRunDelay, &Menu::runActionss);

    const std::string referrer = Device::installReferrer();
    // A referrer of fewer than three characters counts as none.
    if (referrer.size() >= shortestReferrer && InitializeBackendUser::mee)
        InitializeBackendUser::mee->saveReferrer(referrer);
}

void Menu::CloudAnim() {
    Tint->setActive(true);
    callAfter(0, &Menu::Loading);
}

void Menu::Loading() {
    Scenes::loadInBackground("LevelSelection");
}

void Menu::TittleAnim() {
    TittleAnimation->setEnabled(true);
}

void Menu::CharPlayAnim() {
    // `count` is 1 only on the first call, so the paper is activated once.
    if (count == 1) PaperParticle->setActive(true);
    count = 2;
    callAfter(confettiOnTime, &Menu::StopAnim);
}

void Menu::StopAnim() {
    callAfter(confettiOffTime, &Menu::CharPlayAnim);
}

// Runs 4.5 s after the start, so on a first run whatever looks for the key before then still finds
// it missing. A stored value is left alone.
void Menu::runActionss() {
    if (!Prefs::has(firstRunKey)) Prefs::setInt(firstRunKey, 1);
}
