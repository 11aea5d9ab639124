/*
 * Maps button names to the functions that run on a press, for the menu, the map, the target board
 * and the levels alike. The functions reach the page components through their static references,
 * mostly by way of tell, so a button does no harm in a scene that lacks the page. They also share
 * static flags such as LController::ChallengeMode and GameManager::gamePaused, which outlive a
 * scene and therefore have to be set or cleared before the next one is asked for. Several
 * functions use the result of tell to decide whether the remaining steps still make sense.
 */
#include "metagame/ClickTable.h"

#include <functional>
#include <utility>

#include "Settings.h"
#include "board/DruskLevelParserXML.h"
#include "board/GameManager.h"
#include "goals/LcAnim.h"
#include "goals/PopUpNavigator.h"
#include "goals/QuitBoard.h"
#include "metagame/AboutPage.h"
#include "metagame/BoosterLockPopup.h"
#include "metagame/BoosterPanel.h"
#include "metagame/BoosterStrip.h"
#include "metagame/Buttonlives.h"
#include "metagame/Extrapack_btns.h"
#include "metagame/GoldCoinBox.h"
#include "metagame/LController.h"
#include "metagame/LoadThisLevel.h"
#include "metagame/Menu.h"
#include "metagame/MetaGame.h"
#include "metagame/SettingPageAnim.h"
#include "metagame/SpinWheelAnim.h"
#include "metagame/Spinit.h"
#include "metagame/TargetBoard.h"
#include "metagame/onMouseDownFun.h"
#include "platform/Device.h"
#include "platform/backend/Backend.h"
#include "platform/scene/MainLoop.h"
#include "platform/scene/Scenes.h"
#include "platform/tween/Tween.h"
#include "social/AdvertManager.h"
#include "social/InitializeBackendUser.h"
#include "social/LcFBShare.h"
#include "social/SliderControlHorizontal.h"

namespace {

// Where the pause button stands, and which way its arrow points.
struct PausePose {
    // The z that replaces the button's own, and the arrow's rotation about z.
    float depth, arrowDegrees;
};
// flyOutClosed belongs to OnExit being false and flyOutOpen to true; flipFlyOut changes the flag
// along with the pose.
constexpr PausePose flyOutClosed{49, 0};
constexpr PausePose flyOutOpen{-33, 90};

/// Calls the method when this scene has its component, and says whether it had.
template <class T, class Method, class... Args>
bool tell(const Ref<T>& target, Method method, Args&&... args) {
    // One table serves several scenes, so a null target is an ordinary case. The result says that
    // the method was called, not that it achieved anything.
    if (target) std::invoke(method, *target, std::forward<Args>(args)...);
    return target != nullptr;
}

// The map.

void play() {
    MetaGame::playClick();
    tell(Menu::obj, &Menu::CloudAnim);
}

void update() {
    // Recorded first, because opening the store page may take the player out of the game.
    InitializeBackendUser::storeAnlyticsData("updating");
    Device::openAddress(Settings::storePage);
}

void cancelUpdate() {
    if (SceneObject* popup = Scenes::find("UpdatePopup")) popup->setActive(false);
}

void goHome() {
    MetaGame::leaveFor("Menu");
}

void openSettings() {
    if (!LController::isFreeForPage()) return;
    MetaGame::playClick();
    tell(SettingPageAnim::obj, &SettingPageAnim::ShowSettingPage);
}

void closeSettings() {
    // The call is made inside the condition. Without an LController the press ends here, with no
    // sound and no page hidden.
    if (!tell(LController::obj, &LController::ShowPieces)) return;
    MetaGame::playClose();
    tell(SettingPageAnim::obj, &SettingPageAnim::HideSettingPage);
}

void openAbout() {
    MetaGame::playClose();
    // The settings page is sent away before the about page is asked for, which is also why the
    // closing sound plays here.
    tell(SettingPageAnim::obj, &SettingPageAnim::HideSettingPage);
    tell(SettingPageAnim::obj, &SettingPageAnim::ShowAboutPage);
}

// Either of the two about pages may be the open one.
void closeAbout() {
    tell(AboutPage::obj, &AboutPage::HideAboutPage);
    tell(SettingPageAnim::obj, &SettingPageAnim::HideAboutPage);
}

void notificationsOff() {
    // The backend is told only after the board has handled the change; with no board neither
    // happens.
    if (tell(TargetBoard::obj, &TargetBoard::Notific_Off)) InitializeBackendUser::turnNotificationsOff();
}

void notificationsOn() {
    // Notific_On runs inside the condition, so the board is saved after that call and not before
    // it.
    if (tell(TargetBoard::obj, &TargetBoard::Notific_On)) Backend::client().save(*TargetBoard::obj);
}

// The backdrop alone would freeze the map with nothing to close.
void openLivesPage() {
    // The order of the two operands matters: Buttonlives is tested before ShowLifespage gets to
    // run.
    if (Buttonlives::obj && tell(TargetBoard::obj, &TargetBoard::ShowLifespage)) Buttonlives::obj->ShowLifepage();
}

void closeChallenges() {
    // Pressed while the list was shrinking away: the chosen challenge's board is up by now, and the mode is its own.
    if (TargetBoard::obj && TargetBoard::obj->isOpen()) return;
    LController::ChallengeMode = false;
    tell(TargetBoard::obj, &TargetBoard::HideChallengeMode);
}

void openWheel() {
    if (!LController::isFreeForPage()) return;
    MetaGame::playClick();
    // Stays set for as long as the wheel is open; closeWheel clears it.
    LController::lcpause = true;
    tell(LController::obj, &LController::HidePieces);
    tell(SpinWheelAnim::obj, &SpinWheelAnim::ShowSpinWheel);
}

void closeWheel() {
    // Cleared ahead of the check, so the pause is lifted even if the scene has no wheel to hide.
    LController::lcpause = false;
    if (!tell(SpinWheelAnim::obj, &SpinWheelAnim::HideSpinWheel)) return;
    tell(LController::obj, &LController::ShowPieces);
    MetaGame::playClose();
}

// The target board. A press acts a moment later, by when another may have closed the board.

bool boardHasClosed() {
    // A scene without a target board counts as not closed, so the callers carry on there and leave
    // the matter to their own checks.
    return TargetBoard::obj && !TargetBoard::obj->isOpen();
}

void startLevel() {
    // If the board has closed, the second operand is skipped and ShowPieces is not called. A late
    // second press therefore changes nothing.
    if (boardHasClosed() || !tell(LController::obj, &LController::ShowPieces)) return;
    MetaGame::hideFriendsStrip();
    SliderControlHorizontal::CurrentPlayerLevelBestScore = 0;
    MetaGame::leaveFor("InGame");
}

void closeBoard() {
    if (boardHasClosed()) return;
    MetaGame::hideFriendsStrip();
    // Set before the LController check below, so that input comes back even when the rest of the
    // closing is skipped.
    LController::isEnabled = true;
    if (!tell(LController::obj, &LController::ShowPieces)) return;
    MetaGame::playClose();
    // Cleared here as well as in closeChallenges, because a board opened from the challenge list
    // can be closed directly.
    LController::ChallengeMode = false;
    tell(TargetBoard::obj, &TargetBoard::HideTarget);
}

void pressBoosterSlot(SceneObject& plus) {
    if (boardHasClosed() || !plus.parent()) return;
    // The plus sign is the same in every slot, so the parent's name tells which booster is meant.
    // It is kept in a static for later steps as well as passed on.
    onMouseDownFun::clickBtName = plus.parent()->name;
    tell(BoosterPanel::obj, &BoosterPanel::DisplayBooster, onMouseDownFun::clickBtName);
}

void closeBoosterSelection() {
    MetaGame::playClose();
    tell(BoosterPanel::obj, &BoosterPanel::HideSelectBooster);
}

void closeBoosterPanel() {
    MetaGame::playClose();
    tell(BoosterPanel::obj, &BoosterPanel::HidePanel, false);
}

// A level.

void flipFlyOut(SceneObject& pauseButton, PausePose pose) {
    // Needs PopUpNavigator::obj to exist, while the arrow may be absent. It leaves gamePaused
    // alone, since togglePause and openQuitBoard want different values for it.
    if (SceneObject* arrow = Scenes::find("ExitArrow")) Tween::rotateTo(*arrow, Axes::onlyZ(pose.arrowDegrees));
    // Only z is replaced; the x and y of the button stay as they are.
    pauseButton.setPosition(Axes::onlyZ(pose.depth).over(pauseButton.position()));
    PopUpNavigator::obj->ShowExitButtons();
    // Flipped last, so ShowExitButtons still sees the state from before the press.
    PopUpNavigator::obj->OnExit = !PopUpNavigator::obj->OnExit;
}

void togglePause(SceneObject& pauseButton) {
    // A press acts a moment later, by when a question may have come up.
    if (!PopUpNavigator::mayPause()) return;
    const bool isOpen = PopUpNavigator::obj->OnExit;
    // With OnExit true the button goes to z 49, the arrow to 0 degrees and the flag to false; with
    // OnExit false they become -33, 90 and true.
    flipFlyOut(pauseButton, isOpen ? flyOutClosed : flyOutOpen);
    // Read again instead of reusing isOpen, because flipFlyOut has just inverted the flag. The
    // game is paused exactly while the fly-out is open.
    GameManager::gamePaused = PopUpNavigator::obj->OnExit;
}

void openQuitBoard() {
    if (!PopUpNavigator::mayInterrupt()) return;
    MetaGame::playClose();
    // A scene without a quit board must not be paused, as there would be no question whose answer
    // resumes it.
    if (!tell(QuitBoard::obj, &QuitBoard::ShowQuitBoard)) return;
    GameManager::gamePaused = true;
    // After a double press the fly-out is shut already, and flipping it would open it again.
    SceneObject* pauseButton = Scenes::find("Ingame_Exit");
    // Shutting the fly-out this way, and not through togglePause, keeps the game paused under the
    // question.
    if (pauseButton && PopUpNavigator::obj->OnExit) flipFlyOut(*pauseButton, flyOutClosed);
}

void quitLevel() {
    if (!tell(QuitBoard::obj, &QuitBoard::HideQuitBoard)) return;
    // The level stays paused although the question goes away, because the fail page follows at
    // once.
    GameManager::gamePaused = true;
    // A quit is counted only when the fail page was really asked for.
    if (tell(PopUpNavigator::obj, &PopUpNavigator::ShowLevelFail)) InitializeBackendUser::storeAnlyticsData("quits");
}

void stayInLevel() {
    GameManager::gamePaused = false;
    tell(QuitBoard::obj, &QuitBoard::HideQuitBoard);
}

void quitToMenu() {
    if (!tell(QuitBoard::obj, &QuitBoard::HideQuitBoard)) return;
    // The flag is static, so left set it would still be true in the scenes that come after.
    GameManager::gamePaused = false;
    goHome();
}

void giveUp() {
    // Set before OkClicked, so that the flag is already up while that method runs.
    onMouseDownFun::EndCLick = true;
    tell(PopUpNavigator::obj, &PopUpNavigator::OkClicked, 0);
}

void acceptOffer(void (PopUpNavigator::*buy)()) {
    // The offers of more moves and of more time differ only in the method passed in. The flag goes
    // up before that method runs.
    PopUpNavigator::isContinuedGame = true;
    tell(PopUpNavigator::obj, buy);
}

void askToSkip(void (PopUpNavigator::*hideOffer)()) {
    // The offer is hidden first, so the question about skipping does not open on top of it.
    tell(PopUpNavigator::obj, hideOffer);
    tell(PopUpNavigator::obj, &PopUpNavigator::ShowSkipLevelBoard);
}

void declinePower() {
    Extrapack_btns::ClearPurchases();
    tell(BoosterStrip::obj, &BoosterStrip::HidePurchaseConform);
}

// The end of a level.

void showInterstitial() {
    tell(AdvertManager::_AdvertInstance, &AdvertManager::showInterstitial);
}

void nextLevel() {
    showInterstitial();
    MetaGame::hideFriendsStrip();
    // Static, so it is still set when another scene has replaced this one.
    LController::isnextClicked = true;
    // No scene is left here: the cover goes up and the rating popup is asked for over it.
    MetaGame::setCover(true);
    tell(LcAnim::Obj, &LcAnim::ShowRatepopup);
}

void leaveChallengesForMap() {
    // Without this the map would start with the challenge mode of the finished level still on.
    LController::ChallengeMode = false;
    MetaGame::leaveFor("LevelSelection");
}

void closeWinPage() {
    showInterstitial();
    tell(AdvertManager::_AdvertInstance, &AdvertManager::showBannerAd);
    MetaGame::playClose();
    MetaGame::hideFriendsStrip();
    // A beaten friend's score keeps the player here for the popup; otherwise the map is loaded
    // directly and no cover is needed.
    if (!LcAnim::IsFBscoreBeated) return leaveChallengesForMap();
    MetaGame::setCover(true);
    tell(LcAnim::Obj, &LcAnim::ShowFBpopup);
}

void replay() {
    MetaGame::hideFriendsStrip();
    onMouseDownFun::Resettarget();
    // Loaded again for the same lvlnum after Resettarget. This happens before the check for lives,
    // so the values are also fresh when the player is sent to the map.
    TargetBoard::PregameValues = DruskLevelParserXML::getMyBoardColumnsData(LoadThisLevel::lvlnum);
    // With no life left the level cannot start, so the player lands on the map and ResetValues is
    // not reached.
    if (!MetaGame::hasLives()) return MetaGame::leaveFor("LevelSelection");
    onMouseDownFun::ResetValues();
    MetaGame::leaveFor("InGame");
}

void closeFailPage() {
    MetaGame::playClose();
    MetaGame::hideFriendsStrip();
    leaveChallengesForMap();
    showInterstitial();
}

void openGoldBox() {
    // The reward sound is tied to the box: where there is none, the press is silent.
    if (tell(GoldCoinBox::obj, &GoldCoinBox::ShowGoldBox)) MetaGame::playReward();
}

void tickShareBox(bool ticked) {
    if (!LcAnim::Obj) return;
    LcAnim::Obj->shareOnNextBtn = ticked;
    // The marks are always opposites: ticked shows the first and hides the second. Either may be
    // missing from the page without stopping the other.
    tell(LcAnim::Obj->shareTickMark, &SceneObject::setActive, ticked);
    tell(LcAnim::Obj->shareUnTickMark, &SceneObject::setActive, !ticked);
}

// A switch is named after the state that it shows, so its row asks for the other one.
constexpr ClickRow rows[] = {
    // The main menu and the application.
    {"Menu_Play", play},
    {"ACH BT", MetaGame::playClick},
    {"Leader Button", MetaGame::playClick},
    {"G_signin", nullptr},
    {"G_signout", nullptr},
    {"ExtiYes", MainLoop::quit},
    {"ExitNo", nullptr},
    {"FeedBack", nullptr},
    {"UpdateBT", update},
    {"CancelBT", cancelUpdate},

    // The pages of the map.
    {"Setting_Btn", openSettings},
    {"Setting_Close", closeSettings},
    {"Setting_HomeBT", goHome},
    {"About_Btn", openAbout},
    {"About_Close", closeAbout},
    {"Moregames", [] { tell(SettingPageAnim::obj, &SettingPageAnim::ShowMgPage); }},
    {"LS_Help", [] { tell(SettingPageAnim::obj, &SettingPageAnim::ShowHelp); }},
    {"Sound_On", [] { tell(TargetBoard::obj, &TargetBoard::SoundOff); }},
    {"Sound_Off", [] { tell(TargetBoard::obj, &TargetBoard::SoundOn); }},
    {"Music_On", [] { tell(TargetBoard::obj, &TargetBoard::MusicOff); }},
    {"Music_Off", [] { tell(TargetBoard::obj, &TargetBoard::MusicOn); }},
    {"Notific_On", notificationsOff},
    {"Notific_Off", notificationsOn},
    {"Hints_On", [] { tell(TargetBoard::obj, &TargetBoard::HintsOff); }},
    {"Hints_Off", [] { tell(TargetBoard::obj, &TargetBoard::HintOn); }},
    {"LifesPlus", openLivesPage},
    {"FreeLivesClose", [] { tell(TargetBoard::obj, &TargetBoard::HideFreeLivesPage); }},
    {"freeLivesClaim", nullptr},
    {"freeLivesDownload", [] { Device::openAddress(Settings::otherGameStorePage); }},
    {"FreeDownloadClose", [] { tell(TargetBoard::obj, &TargetBoard::HideFreeDownloadGames); }},
    {"FBpopClose", [] { tell(TargetBoard::obj, &TargetBoard::HideFbPopup); }},
    {"InviteClose", nullptr},
    {"ChallengeClose", closeChallenges},
    {"SpinWheelBtn", openWheel},
    {"Spin_Close", closeWheel},
    {"Spin_Plus", [] { Spinit::stepBet(1); }},
    {"Spin_Minus", [] { Spinit::stepBet(-1); }},

    // The target board and its boosters.
    {"TR_Play", startLevel},
    {"TR_Close", closeBoard},
    {"Target_Play", nullptr},
    {"Plus", nullptr, pressBoosterSlot},
    {"SPClose", closeBoosterSelection},
    {"BPClose", closeBoosterPanel},
    {"BOOSTER_BUY", [] { tell(BoosterPanel::obj, &BoosterPanel::PurchaseBooster); }},
    {"DiscriptPopupClose", [] { tell(BoosterLockPopup::Obj, &BoosterLockPopup::HideBoosterLockpopup); }},

    // A level.
    {"Ingame_Exit", nullptr, togglePause},
    {"Exit", openQuitBoard},
    {"Quit_Yes", quitLevel},
    {"Quit_No", stayInLevel},
    {"HomeBT", quitToMenu},
    {"iSound_On", [] { tell(PopUpNavigator::obj, &PopUpNavigator::SoundOff); }},
    {"iSound_Off", [] { tell(PopUpNavigator::obj, &PopUpNavigator::SoundOn); }},
    {"iMusic_On", [] { tell(PopUpNavigator::obj, &PopUpNavigator::MusicOff); }},
    {"iMusic_Off", [] { tell(PopUpNavigator::obj, &PopUpNavigator::MusicOn); }},
    {"endgame", giveUp},
    {"keepmoving", [] { acceptOffer(&PopUpNavigator::KeepPlayingClicked); }},
    {"Time_keepmoving", [] { acceptOffer(&PopUpNavigator::TimekeepPlayin); }},
    {"SkipMoveLevel", [] { askToSkip(&PopUpNavigator::hideNoMovesPop); }},
    {"SkipTimeLevel", [] { askToSkip(&PopUpNavigator::hideNoTimePop); }},
    {"Skip_Level_No", [] { tell(PopUpNavigator::obj, &PopUpNavigator::HideSkipLevelBoard); }},
    {"Skip_Level_Yes", nullptr},
    {"VideoBtn", [] { tell(AdvertManager::_AdvertInstance, &AdvertManager::showRewardVideo); }},
    {"Boo_Conf_Yes", Extrapack_btns::ConformPurchasesBooster},
    {"Boo_Conf_No", declinePower},

    // The end of a level.
    {"LC_Next", nextLevel},
    {"LC_Close", closeWinPage},
    {"LF_Replay", replay},
    {"LF_Close", closeFailPage},
    {"Rating_Yes", [] { tell(LcAnim::Obj, &LcAnim::RateNow); }},
    {"Rating_No", [] { tell(LcAnim::Obj, &LcAnim::HideRatingPopup); }},
    {"GoldBoxCLose", openGoldBox},
    {"FBShare", nullptr},
    {"FBpopup_close", [] { tell(LcFBShare::Obj, &LcFBShare::FBpopupClose); }},
    {"tickShareBox", [] { tickShareBox(false); }},
    {"untickShareBox", [] { tickShareBox(true); }},
};

}  // namespace

// The rows have static storage, so the span stays valid for the whole run and callers may keep it.
std::span<const ClickRow> clickTable() {
    return rows;
}
