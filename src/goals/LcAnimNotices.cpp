/*
 * Tells the player about newly unlocked boosters and powers, each notice once. BoosterUnlockPopup
 * and checkUnlock walk a table, compare its levels with the player's and use a stored key per row
 * to skip what was announced before. A booster notice slides in at once, while a power notice is
 * filled in first and shown later by showUnlockPower, which also schedules its removal. Both kinds
 * start HandleFBScroller to keep the friends' strip out of the way meanwhile.
 */
#include <array>

#include "goals/LcAnim.h"
#include "metagame/TargetBoard.h"
#include "platform/render/Label.h"
#include "platform/scene/SceneObject.h"
#include "platform/storage/Prefs.h"
#include "platform/tween/Tween.h"
#include "services/StoreManager.h"
#include "social/SliderControlHorizontal.h"

namespace {

constexpr float shownFor = 5;
constexpr float powerNoticeDelay = 5;
// Half a second more than shownFor, so the strip stays away until the notice has begun to leave.
constexpr float friendsHiddenFor = 5.5f;
constexpr float boosterNoticeGoneX = 10, powerNoticeGoneY = 40;

struct BoosterNotice {
    // Must equal the stored level exactly: with 5 levels unlocked, the row for level 4 no longer
    // applies.
    int unlockedLevel;
    // Holds an empty string until the notice has been shown.
    const char* key;
    const char* text;
};
constexpr std::array<BoosterNotice, 3> boosterNotices{{
    {4, LcAnim::booster1_unlock, "You have unlocked\nColor Cake"},
    {11, LcAnim::booster2_unlock, "You have unlocked\nHorizaltal Power"},
    {12, LcAnim::booster3_unlock, "You have unlocked\nVerticle Power"},
}};

struct PowerNotice {
    int level;
    // Holds 0 until the notice has been scheduled, then 1.
    const char* key;
    const char *name, *firstLine, *secondLine;
    // A pointer to a member rather than an object, so the table can be a compile-time constant and
    // checkUnlock can apply it to its own page.
    Ref<SceneObject> LcAnim::*picture;
};
constexpr std::array<PowerNotice, 5> powerNotices{{
    {StoreManager::LOLIPOP_UNLOCK_LVL, StoreManager::LOLIPOP_UNLOCK_LVL_STR, "Flumber Popper", "Pops one flumber ",
     "from the board", &LcAnim::lolipop_pwr},
    {StoreManager::CHACOPLUS_UNLOCK_LVL, StoreManager::CHACOPLUS_UNLOCK_LVL_STR, "Criss Cross Cutters",
     "Clears one row and", "one column full of flumbers", &LcAnim::chacoplus_pwr},
    {StoreManager::GRID_UNLOCK_LVL, StoreManager::GRID_UNLOCK_LVL_STR, "Flavour Bomb ", "Explodes to clear !",
     "nearby flumbers", &LcAnim::grid_pwr},
    {StoreManager::MAGIC_UNLOCK_LVL, StoreManager::MAGIC_UNLOCK_LVL_STR, "Color Cake", "Removes all flumbers of",
     "one color from the board", &LcAnim::magic_pwr},
    {StoreManager::SWAP_UNLOCK_LVL, StoreManager::SWAP_UNLOCK_LVL_STR, "Oven Mittens", "Helps to make", "one free swap",
     &LcAnim::swap_pwr},
}};

// The move takes from 0.1 to 0.9 s, and InOutBack swings a little past both ends of the path.
void slidePowerNotice(SceneObject& notice, float y) {
    Tween::moveTo(notice, Axes::onlyY(y),
                  {.time = 0.8f, .delay = 0.1f, .ease = Ease::InOutBack, .space = Space::Local});
}

void showFriends(bool shown) {
    if (SliderControlHorizontal::mee) SliderControlHorizontal::mee->setScrollCameraActive(shown);
}

}  // namespace

void LcAnim::BoosterUnlockPopup() {
    const int unlocked = Prefs::getInt(StoreManager::levelsUnlockedStr);
    for (const BoosterNotice& notice : boosterNotices) {
        if (notice.unlockedLevel != unlocked || !Prefs::getString(notice.key).empty()) continue;
        // Marks the row as announced, so another call at the same level passes over it.
        Prefs::setString(notice.key, "boosterunlocked");
        Booster_Popup->setActive(true);
        Booster_text->text = notice.text;
        Tween::moveTo(*Booster_Popup, Axes::onlyX(0), {.space = Space::Local});
        // Queued together with the move in; its delay is what keeps the notice up for 5 s.
        Tween::moveTo(*Booster_Popup, Axes::onlyX(boosterNoticeGoneX), {.delay = shownFor, .space = Space::Local});
        startRoutine(HandleFBScroller());
    }
}

void LcAnim::checkUnlock() {
    for (const PowerNotice& notice : powerNotices) {
        // The picture is switched either way, so those of the powers not due are turned off and
        // cannot share the notice with the right one.
        const bool due = notice.level == TargetBoard::LevelNo && Prefs::getInt(notice.key) == 0;
        (this->*notice.picture)->setActive(due);
        if (!due) continue;
        // Set when the notice is scheduled, not when it appears. A second call then finds nothing
        // due and switches the picture off, so one call per page is the rule.
        Prefs::setInt(notice.key, 1);
        boostername->text = notice.name;
        boosternametxt->text = notice.firstLine;
        boosternametxt2->text = notice.secondLine;
        callAfter(powerNoticeDelay, &LcAnim::showUnlockPower);
    }
}

void LcAnim::showUnlockPower() {
    boosterunlock->setActive(true);
    // Starts the fade from fully transparent, whatever opacity an earlier notice left.
    blackbg->opacity = 0;
    Tween::fadeTo(*blackbg, 1, {.time = 0.6f, .delay = 0.5f});
    slidePowerNotice(*boosterunlock, 0);
    startRoutine(HandleFBScroller());
    callAfter(shownFor, &LcAnim::hideUnlockPower);
}

void LcAnim::hideUnlockPower() {
    // Fades and moves only; blackbg and boosterunlock both stay active.
    Tween::fadeTo(*blackbg, 0, {.time = 0.3f});
    slidePowerNotice(*boosterunlock, powerNoticeGoneY);
}

// The friends' strip has a camera of its own, which would draw over a notice.
Routine LcAnim::HandleFBScroller() {
    showFriends(false);
    co_await seconds(friendsHiddenFor);
    showFriends(true);
}
