// The board itself, its booster slots and the backdrop.
#include "metagame/TargetBoard.h"

#include <array>

#include "board/DruskLevelParserXML.h"
#include "board/ShuffleAnimation.h"
#include "metagame/ExtraPack.h"
#include "metagame/Extrapack_btns.h"
#include "metagame/LController.h"
#include "metagame/LoadThisLevel.h"
#include "metagame/MetaGame.h"
#include "metagame/SelectedBoosterAnim.h"
#include "metagame/TargetPage.h"
#include "platform/render/Label.h"
#include "platform/scene/SceneObject.h"
#include "platform/storage/Prefs.h"
#include "platform/tween/Tween.h"
#include "services/StoreManager.h"
#include "services/UIResolutionSet.h"
#include "social/SliderControlHorizontal.h"
#include "social/scoreLoaderScript.h"

namespace {
// Resettarget writes this count into the level record before a level is read.
constexpr int defaultMoves = 200;
constexpr float freezeDelay = 0.2f;
constexpr float friendsDelay = 1.2f;
constexpr float friendsStripY = 0.1f;
constexpr std::string_view openingTag = "opening";

// The settings button rests at z -9.022, between these two backdrop depths. A backdrop at -9.2 has
// the smaller z of the two, but one at -8.997 does not, so the board moves the button to -8 while
// it is open to keep the same order.
constexpr float backdropDepth = -9.2f;
constexpr float backdropDepthBehindPanel = -8.997f;
constexpr float backdropFadeIn = 0.5f;
constexpr float backdropFadeOut = 0.8f;
constexpr float settingsDepthWhileOpen = -8;

// Holds references, so a copy still addresses the scene's own objects. Every reference in the
// table must be set, since partsOf dereferences all three slots even when one is asked for.
struct SlotParts {
    SceneObject &lock, &unlocked, &plus, &buy;
    Label& count;
};

// The slot value is the array index, so BoosterSlot has to run from 0 to 2 in the order of these
// rows.
SlotParts partsOf(const TargetBoard& b, BoosterSlot slot) {
    const std::array<SlotParts, 3> slots{{
        {*b.Booster1_Lock, *b.Booster1_Unlock, *b.B_plus1, *b.BS_PlusImg1, *b.Booster1_plustext},
        {*b.Booster2_Lock, *b.Booster2_Unlock, *b.B_plus2, *b.BS_PlusImg2, *b.Booster2_plustext},
        {*b.Booster3_Lock, *b.Booster3_Unlock, *b.B_plus3, *b.BS_PlusImg3, *b.Booster3_plustext},
    }};
    return slots[slot];
}
}  // namespace

// The backdrop is left inactive and at opacity 0, so its first fade starts from clear instead of
// flashing up.
void TargetBoard::wake() {
    MetaGame::setCover(false);
    ShuffleAnimation::Instance()->Reset();
    BlackImage->setActive(false);
    BlackImage->opacity = 0;
    TotalCoins->setNumber(StoreManager::SHOWCOINS());
    obj = this;
    UnlockBoosters();
    showBoosterStock();
}

// The challenge list comes back only while the player has lives; otherwise the mode is dropped,
// and the map starts as an ordinary one.
void TargetBoard::start() {
    DruskLevelParserXML::currentLevelVo.treasuresCount = 0;
    DruskLevelParserXML::currentLevelVo.treasuresonStage = 0;
    SetHintAndNotification();

    // Back from a challenge, the player is shown the list again.
    if (LController::ChallengeMode && MetaGame::hasLives())
        ShowChallengeMode();
    else
        LController::ChallengeMode = false;
}

// Resets the shared level record first and reads the level second. In the other order the score
// would be 0 again by the time the text is chosen, and each board would say "Collect All Objects".
void TargetBoard::ShowElements(int no) {
    Resettarget();
    PregameValues = DruskLevelParserXML::getMyBoardColumnsData(no);
    // No panel row means there is no board to show for this number. Everything is closed and
    // isEnabled is set back to true, as HideTarget leaves that flag alone. LevelNo keeps the last
    // opened level, while PregameValues has already been replaced.
    if (PregameValues[RowList::Panels].empty()) {
        HideTarget();
        LController::ChallengeMode = false;
        LController::isEnabled = true;
        return;
    }

    LevelNo = no;
    // A board that comes back after the booster panel may find that a close button has cleared the mode meanwhile.
    LController::ChallengeMode = no > LoadThisLevel::challengeOffset;
    showBackdropBehindPanel(backdropFadeIn);
    placeSettingsButton(settingsDepthWhileOpen);
    TargetBoardAnim();
    TargetPage::obj->startPageAnimation();

    const int score = DruskLevelParserXML::currentLevelVo.score;
    // Challenge levels are numbered above the offset, so the level at offset + 3 is shown as
    // "Level 3".
    const int shownNumber = LController::ChallengeMode ? no - LoadThisLevel::challengeOffset : no;
    levelno_text->text = "Level " + std::to_string(shownNumber);
    target_Score->text = score > 0 ? "Reach the score : " + std::to_string(score) + " " : "Collect All Objects";
    const int level = DruskLevelParserXML::currentLevel;
    // Only levels below the unlocked one look up stored stars. The newest level gets '0', which
    // turns all three stars off.
    DisplayStars(level < MetaGame::unlockedLevel() ? MetaGame::storedStars(level) : '0');
    // Both delayed calls of the opening carry openingTag, so closing the board within 1.2 s also
    // drops the request for scores.
    callAfter(friendsDelay, &TargetBoard::ShowFriendsList, openingTag);
}

// The record is static and outlives each board, so anything a newly read level does not set would
// otherwise carry over from the previous one. The addresses in the loop must all be int members;
// the flag and the move count are therefore set apart.
void TargetBoard::Resettarget() {
    LevelVO& level = DruskLevelParserXML::currentLevelVo;
    for (int* value : {&level.treasuresCount, &level.treasuresonStage, &level.score, &level.timebase,
                       &level.FrozenCount, &level.lockCount, &level.ShaddedpanelCount, &level.rockCount,
                       &level.BearCount, &level.showhelp, &level.starsScoreNumber, &level.starsGained})
        *value = 0;
    level.isGlassToBreak = false;
    level.moves = defaultMoves;
    ExtraPack::Switchfreely = false;
    Extrapack_btns::selectedPowerIs.clear();
}

// PopupName is pointed at the board so that HideSettingPage and AfterAnim act on it from now on.
void TargetBoard::TargetBoardAnim() {
    open_ = true;
    LS_TargetBoard->setActive(true);
    PopupName = LS_TargetBoard;
    callAfter(freezeDelay, &TargetBoard::StopMoving, openingTag);
}

// Runs 0.2 s after the opening. HideTarget cancels it by tag, or a board closed sooner would still
// switch isEnabled off afterwards.
void TargetBoard::StopMoving() {
    LController::isEnabled = false;
}

// Takes a digit character and relies on digits being in order: '2' passes the tests for '1' and
// '2' and fails the one for '3'. Any other character leaves the stars as they were.
void TargetBoard::DisplayStars(char stars) {
    if (stars < '0' || stars > '3') return;
    star1->setActive(stars >= '1');
    star2->setActive(stars >= '2');
    star3->setActive(stars >= '3');
}

// LevelNo is read when the delay has passed, not when the call was scheduled.
void TargetBoard::ShowFriendsList() {
    if (!scoreLoaderScript::obj) return;
    SliderControlHorizontal::ScoreScrollerY = friendsStripY;
    scoreLoaderScript::obj->getAllScoresFromBackend(LevelNo);
}

// Does not touch isEnabled; a caller that wants it true has to set it.
void TargetBoard::HideTarget() {
    cancelCalls(openingTag);
    HideBlackImage();
    MoveTarget();
    placeSettingsButton(settingsPlace.z);
    MetaGame::hideFriendsStrip();
}

// Clears only the open state, the page's parts and the booster choice. The backdrop, the settings
// button and the delayed calls stay as they are, which is the difference from HideTarget.
void TargetBoard::MoveTarget() {
    open_ = false;
    TargetPage::obj->HidePageAnimation();
    SelectedBoosterAnim::obj->chooseNone();
}

// Starts from the constant place each time, not from the present position, so repeated calls do
// not add up the x adjustment.
void TargetBoard::placeSettingsButton(float z) {
    Settings->localPosition = {UIResolutionSet::newPosX(settingsPlace.x), settingsPlace.y, z};
}

void TargetBoard::ShowBlackImage() {
    showBackdropBehindPanel(backdropFadeIn);
    // Has to follow the call above, which writes the whole position including z.
    BlackImage->localPosition.z = backdropDepth;
}

void TargetBoard::showBackdropBehindPanel(float fadeTime) {
    BlackImage->setActive(true);
    BlackImage->localPosition = {backdropPlace, backdropDepthBehindPanel};
    Tween::fadeTo(*BlackImage, 1, {.time = fadeTime});
}

// The object stays active for the 0.8 s of the fade; HideBlackImg switches it off at the end.
void TargetBoard::HideBlackImage() {
    Tween::fadeTo(*BlackImage, 0, {.time = backdropFadeOut, .onComplete = {this, &TargetBoard::HideBlackImg}});
}

void TargetBoard::HideBlackImg() {
    BlackImage->setActive(false);
}

// The comparison includes the unlock level itself: a booster with unlockLevel 5 is locked at 4 and
// open at 5. The stored key is only ever written here, never taken back.
void TargetBoard::UnlockBoosters() {
    for (const PreLevelBooster& booster : PreLevelBooster::all()) {
        const bool unlocked = MetaGame::unlockedLevel() >= booster.unlockLevel;
        if (unlocked) Prefs::setString(booster.unlockKey, "boosterunlocked");
        const SlotParts slot = partsOf(*this, booster.slot);
        slot.plus.setActive(unlocked);
        slot.unlocked.setActive(unlocked);
        slot.lock.setActive(!unlocked);
    }
}

// A stock of zero or less shows the buy picture. Lock state plays no part here; UnlockBoosters
// handles that with other objects of the slot.
void TargetBoard::showBoosterStock() {
    for (const PreLevelBooster& booster : PreLevelBooster::all()) {
        const int stock = booster.stock();
        const SlotParts slot = partsOf(*this, booster.slot);
        slot.buy.setActive(stock <= 0);
        slot.count.object().setActive(stock > 0);
        slot.count.setNumber(stock);
    }
}
