/*
 * Handles presses on level and challenge buttons, and on a few others recognised by their object's
 * name. A press schedules `AfterClick` for the named buttons, while a release schedules
 * `AfterClickUp`, which opens a level if nothing forbids it. Map levels take their number from
 * `setNumber`, challenges from their label. Enabled buttons register with `LController`, so that
 * arriving progress can redo their locks and stars. `LController` also clears the shared
 * `directClick` when a press turns into a drag.
 */
#include "metagame/LoadThisLevel.h"

#include <cstdlib>

#include "board/DruskLevelParserXML.h"
#include "board/GameManager.h"
#include "board/KelmUtils.h"
#include "goals/QuitBoard.h"
#include "goals/WinningConditions.h"
#include "goals/bar.h"
#include "metagame/Buttonlives.h"
#include "metagame/LController.h"
#include "metagame/MetaGame.h"
#include "metagame/TargetBoard.h"
#include "platform/backend/Analytics.h"
#include "platform/render/Label.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Scenes.h"
#include "platform/tween/Tween.h"

namespace {
constexpr Vec3 punch{0.4f, 0.2f, 0};
constexpr float punchTime = 0.8f;
constexpr float afterPressDelay = 0.3f;
constexpr float afterReleaseDelay = 0.2f;
constexpr float lockedAlpha = 0.55f;

// The level that has just been unlocked looks locked until the marker has flown to it.
bool looksLocked(int number, int unlocked) {
    // Level 1 stays open even if stored progress is 0. With 7 unlocked, 8 looks locked, and so
    // does 7 while a flight to it is due.
    return (number > unlocked && number != 1) || (number == unlocked && LController::isFlightDue());
}

void showChild(const SceneObject& button, std::string_view name, bool shown) {
    if (SceneObject* child = button.child(name)) child->setActive(shown);
}
}  // namespace

void LoadThisLevel::wake() {
    mee = this;
    MetaGame::setCover(false);
}

void LoadThisLevel::start() {
    bar::barDisplay = 0;
    if (IsChallengeMode) CheckChallengeLocks();
}

void LoadThisLevel::onEnable() {
    LController::lvlUnlockSetupEvent.emplace_back(this);
}

void LoadThisLevel::onDisable() {
    // Pairs with `onEnable`: without the removal, a disabled button would still be refreshed.
    std::erase_if(LController::lvlUnlockSetupEvent, [this](const auto& button) { return button.get() == this; });
}

void LoadThisLevel::setNumber(const std::string& namePrefix, int number) {
    object().name = namePrefix + std::to_string(number);
    object().child("Lev_No")->get<Label>()->setNumber(number);
    clevel = number;
}

int LoadThisLevel::shownNumber() const {
    const SceneObject* label = object().child("Lev_No");
    // A missing label, or text that does not start with a number, gives 0.
    return label ? std::atoi(label->get<Label>()->text.c_str()) : 0;
}

void LoadThisLevel::onPointerDown() {
    Tween::punchScale(object(), punch, {.time = punchTime});
    Analytics::customEvent(object().name);
    callAfter(afterPressDelay, &LoadThisLevel::AfterClick);
    // Each press starts out as a tap; scrolling clears the flag before the delayed release handler
    // reads it.
    LController::directClick = true;
}

void LoadThisLevel::onPointerUp() {
    callAfter(afterReleaseDelay, &LoadThisLevel::AfterClickUp);
}

// This runs after the press whether or not the pointer has been released. Numbered level buttons
// match none of these names and wait for `AfterClickUp`.
void LoadThisLevel::AfterClick() {
    const std::string& name = object().name;
    if (name == "OK Button") {
        MetaGame::leaveFor("LevelSelection");
    } else if (name == "skip") {
        DruskLevelParserXML::Dummies_ShowHelp = false;
        if (KelmUtils::gm && KelmUtils::gm->transparentBg) KelmUtils::gm->transparentBg->setActive(false);
    } else if (name == "Exit" && QuitBoard::obj) {
        QuitBoard::obj->ShowQuitBoard();
        GameManager::gamePaused = true;
    }
}

void LoadThisLevel::AfterClickUp() {
    // These conditions are tested when the delayed call arrives, not at the release, because a
    // page may have opened or a drag been noticed in between.
    if (WinningConditions::Maxlevelplayed || !LController::directClick || isDisabled || isLocked) return;
    if (!IsChallengeMode && !LController::isFreeForPage()) return;
    // Without lives the tap leads to the lives page, and no level is chosen.
    if (!MetaGame::hasLives()) {
        if (Buttonlives::obj) Buttonlives::obj->ShowLifepage();
        return;
    }
    if (!DruskLevelParserXML::GameIsReadyToplay || !TargetBoard::obj) return;
    if (IsChallengeMode)
        openChallenge();
    else
        openMapLevel();
}

void LoadThisLevel::openMapLevel() const {
    // Both limits matter: winning the last level can unlock a number for which the map has no
    // level.
    if (clevel > MetaGame::unlockedLevel() || clevel > LController::totallevels) return;
    // The level is set before the target board is asked to show it.
    DruskLevelParserXML::currentLevel = lvlnum = clevel;
    LController::ChallengeMode = false;
    TargetBoard::obj->ShowElements(lvlnum);
}

void LoadThisLevel::openChallenge() const {
    // A second tap while the list is closing must not change the level whose board is on its way.
    if (LController::ChallengeMode && LController::isEnabled) return;
    DruskLevelParserXML::currentLevel = challengeOffset + clevelDcm;
    if (clevelDcm > MetaGame::unlockedChallenge()) return;
    LController::ChallengeMode = true;
    TargetBoard::obj->HideChallengeMode();
    lvlnum = challengeOffset + clevelDcm;
}

void LoadThisLevel::CheckLocks() {
    // The result does more than change the look: `AfterClickUp` ignores taps while `isLocked` is
    // set.
    isLocked = looksLocked(clevel, MetaGame::unlockedLevel());
    showChild(object(), "Lock", isLocked);
    if (SceneObject* icon = object().child("Level_Icon"))
        icon->get<SpriteRenderer>()->colour = Colour{}.withAlpha(isLocked ? lockedAlpha : 1);
}

void LoadThisLevel::CheckChallengeLocks() {
    clevelDcm = shownNumber();
    isLockedDcm = looksLocked(clevelDcm, MetaGame::unlockedChallenge());
    showChild(object(), "Lock", isLockedDcm);
    showChild(object(), "Level_Icon", !isLockedDcm);
}

void LoadThisLevel::starSetupFun() {
    const int level = shownNumber();
    // Levels beyond the total count as having no stars, so the stored string is not consulted for
    // them.
    const char stars = level > LController::totallevels ? '0' : MetaGame::storedStars(level);
    // Ranks compare as characters: '2' shows the first two stars, '0' none. Anything above '3' is
    // no valid result and also shows none.
    for (const char rank : {'1', '2', '3'})
        showChild(object(), std::string("Star") + rank, stars >= rank && stars <= '3');
}

void LoadThisLevel::lvlsUnlockSetupEventHandler() {
    bar::barDisplay = 0;
    // Progress on the map says nothing about the challenges.
    if (Scenes::currentName() != "LevelSelection" || IsChallengeMode) return;
    // The number is read from the label again, because both calls below must work on the same
    // level.
    clevel = shownNumber();
    CheckLocks();
    starSetupFun();
}
