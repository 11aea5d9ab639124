// The notice of a newly unlocked in-level power.
#include "board/DruskLevelParserXML.h"
#include "goals/WinningConditions.h"
#include "metagame/LController.h"
#include "metagame/LoadThisLevel.h"
#include "metagame/MetaGame.h"
#include "metagame/TargetBoard.h"
#include "platform/render/Label.h"
#include "platform/scene/SceneObject.h"
#include "platform/storage/Prefs.h"
#include "platform/tween/Tween.h"
#include "services/RPlayer.h"
#include "services/StoreManager.h"

namespace {
// The picture is a pointer to member because the table is a compile-time constant, while the
// object belongs to a TargetBoard; checkUnlock joins the two with this->*.
struct Notice {
    int unlockedLevel;
    const char* flagKey;
    Ref<SceneObject> TargetBoard::*picture;
    const char *title, *firstLine, *secondLine;
};

// The levels must stay distinct. All rows share the three labels and one delayed call, so two rows
// due at once would overwrite each other.
constexpr Notice notices[] = {
    {6, StoreManager::LOLIPOP_UNLOCK_LVL_STR, &TargetBoard::lolipop_pwr, "Flumber Popper", "Pops one flumber ",
     "from the board"},
    {8, StoreManager::CHACOPLUS_UNLOCK_LVL_STR, &TargetBoard::chacoplus_pwr, "Criss Cross Cutters",
     "Clears one row and", "one column full of flumbers"},
    {10, StoreManager::GRID_UNLOCK_LVL_STR, &TargetBoard::grid_pwr, "Flavour Bomb ", "Explodes to clear !",
     "nearby flumbers"},
    {12, StoreManager::MAGIC_UNLOCK_LVL_STR, &TargetBoard::magic_pwr, "Color Cake", "Removes all flumbers of",
     "one color from the board"},
    {13, StoreManager::SWAP_UNLOCK_LVL_STR, &TargetBoard::swap_pwr, "Oven Mittens", "Helps to make", "one free swap"},
};

constexpr float noticeDelay = 2.2f;
constexpr float readingTime = 2.5f;
constexpr float slideTime = 0.8f;
constexpr float aboveTheScreen = 20;
constexpr float pageCheckInterval = 0.2f;
}  // namespace

void TargetBoard::checkUnlock() {
    for (const Notice& notice : notices) {
        // Tests for equality, so a player at level 8 can get only the second notice, even if the
        // flag for level 6 was never set.
        const bool due = notice.unlockedLevel == MetaGame::unlockedLevel() && Prefs::getInt(notice.flagKey) == 0;
        (this->*notice.picture)->setActive(due);
        if (!due) continue;

        // Marked when the notice is scheduled, so another visit at the same unlocked level finds 1
        // and schedules nothing.
        Prefs::setInt(notice.flagKey, 1);
        boostername->text = notice.title;
        boosternametxt->text = notice.firstLine;
        boosternametxt2->text = notice.secondLine;
        callAfter(noticeDelay, &TargetBoard::showUnlockPower);
        powerupUnlock = true;
    }
}

// A page opened in the moment before would lie under the notice, and both would be open at once.
void TargetBoard::showUnlockPower() {
    // Asks again every 0.2 s while a page is open, so the 2.5 s of reading time begin only once
    // the notice is up.
    if (LController::isPageOpen()) return callAfter(pageCheckInterval, &TargetBoard::showUnlockPower);
    boosterunlock->setActive(true);
    if (RPlayer::obj) RPlayer::obj->PlaySource5Clip(Source5Clip::Unlock);
    callAfter(readingTime, &TargetBoard::hideUnlockPower);
}

// The next step waits exactly as long as the slide, so the board opens after the notice has left.
void TargetBoard::hideUnlockPower() {
    blackbg->setActive(false);
    Tween::moveTo(*boosterunlock, Axes::onlyY(aboveTheScreen), {.time = slideTime, .space = Space::Local});
    callAfter(slideTime, &TargetBoard::showTargetBoard);
}

// Works once for each time Maxlevelplayed is set, since the flag is cleared at the end. With
// currentLevel at 7, both it and lvlnum become 8 before ShowElements(8) runs; that order matters
// because ShowElements takes the stars from currentLevel.
void TargetBoard::showTargetBoard() {
    if (!WinningConditions::Maxlevelplayed) return;
    LoadThisLevel::lvlnum = ++DruskLevelParserXML::currentLevel;
    ShowElements(LoadThisLevel::lvlnum);
    WinningConditions::Maxlevelplayed = false;
}
