/*
 * Decides which pop-up is on the screen and how the level ends. An offer opens through openOffer,
 * which clears the screen, enters the offer in a two-step history and shows it; the player's
 * answer goes to WinningConditions, and closeOfferIf acts on the result. ShowLeveComplete and
 * ShowLevelFail share the levelEnded flag, so the first to set it decides the ending and no offer
 * opens afterwards. The pages are first hidden by HideAllPages, which also lifts the pause, so a
 * caller that wants the pause or the dark background must set it afterwards.
 */
#include "goals/PopUpNavigator.h"

#include <algorithm>

#include "board/DruskLevelParserXML.h"
#include "board/GameManager.h"
#include "board/KelmUtils.h"
#include "board/ShuffleAnimation.h"
#include "goals/LFAnim.h"
#include "goals/PlayedLevel.h"
#include "goals/WinningConditions.h"
#include "goals/bar.h"
#include "metagame/CountTimer.h"
#include "metagame/TargetBoard.h"
#include "metagame/onMouseDownFun.h"
#include "platform/render/Label.h"
#include "platform/scene/Scenes.h"
#include "platform/storage/Prefs.h"
#include "services/AudioPlayer.h"
#include "services/CoinNotice.h"
#include "services/FadeImage.h"
#include "services/StoreManager.h"
#include "social/AdvertManager.h"
#include "social/InitializeBackendUser.h"
#include "social/SliderControlHorizontal.h"
#include "social/scoreLoaderScript.h"

namespace {

constexpr float friendsStripY = 0.6f;
constexpr float analyticsDelay = 2;

// The history names each pop-up after the operation that opens it.
constexpr const char* noMovesOffer = "showNoMovesPop";
constexpr const char* noTimeOffer = "showNoTimePop";
constexpr const char* failPage = "ShowLevelFail";
constexpr const char* completePage = "ShowLeveComplete";

void remember(const char* popUp) {
    // The older name moves to prevPop2: a no-moves offer followed by a no-time offer leaves
    // "showNoTimePop" in prevPop1 and "showNoMovesPop" in prevPop2.
    PopUpNavigator::prevPop2 = std::exchange(PopUpNavigator::prevPop1, popUp);
}

/// A win is worth at least one star, and never takes away the stars of an earlier one.
void storeStars() {
    const int level = DruskLevelParserXML::currentLevel;
    if (level < 1) return;
    std::string stars = Prefs::getString(StoreManager::levelstarsStr);
    // The string holds one digit per level, level 1 first. At level 5, "32" is padded to "32000";
    // a longer string keeps its length.
    stars.resize(std::max(stars.size(), static_cast<std::size_t>(level)), '0');

    const auto reached = [](float fill) { return bar::barDisplay >= fill; };
    const auto onBar = std::count_if(bar::starFills.begin(), bar::starFills.end(), reached);
    const char earned = std::max(static_cast<char>('0' + onBar), '1');
    char& stored = stars[level - 1];
    // Digits compare in order, so a stored '3' outlasts an earned '2'. Anything above '3' is not a
    // star count and is replaced.
    if (stored < earned || stored > '3') stored = earned;
    Prefs::setString(StoreManager::levelstarsStr, stars);
}

}  // namespace

void PopUpNavigator::wake() {
    LEVELNO->text = levelTitle();
    // Needed before setSounds, which writes through ap when it switches the sound or the music
    // off.
    ap = Scenes::find(KelmUtils::gmPanelName)->get<AudioPlayer>();
    obj = this;
    HideAllPages();
    SkipLevelBg->setActive(false);
    showPurse();
    setSounds();
    Levelcomplete->setActive(false);
}

void PopUpNavigator::start() {
    OnExit = false;
}

void PopUpNavigator::HideAllPages() {
    hideNoMovesPop();
    HideLevelFail();
    GameManager::gamePaused = false;
}

void PopUpNavigator::ShowPrevPopup() {
    // Nothing to go back to, the same pop-up twice in a row, or a level that is over: in each case
    // the screen is left alone.
    if (prevPop2.empty() || prevPop2 == prevPop1 || levelEnded) return;
    HideAllPages();
    blackbg->setActive(true);
    // Takes a copy of the name, because reopening the offer shifts the history and overwrites
    // prevPop2. The two entries end up swapped, so another call leads back again.
    callAfter(0, [this, offer = prevPop2] { reopenOffer(offer); });
}

// A level's last page is never left, so only an offer can come back.
void PopUpNavigator::reopenOffer(const std::string& historyName) {
    // The names of the two last pages match neither branch, and nor does an empty history.
    if (historyName == noMovesOffer)
        showNoMovesPop();
    else if (historyName == noTimeOffer)
        showNoTimePop();
}

void PopUpNavigator::showNoMovesPop() {
    openOffer(*totalcoins, noMovesOffer);
}

void PopUpNavigator::showNoTimePop() {
    openOffer(*TotCoins, noTimeOffer);
}

void PopUpNavigator::openOffer(Label& coins, const char* historyName) {
    if (levelEnded) return;
    if (!WinningConditions::isoutofMovesAndTime) {
        // ShowPrevPopup darkens the screen before it gets here, so a refused offer has to lift
        // that again.
        blackbg->setActive(false);
        return;
    }
    closePauseMenus();
    HideAllPages();
    coins.setNumber(StoreManager::SHOWCOINS());
    remember(historyName);
    // Comes after HideAllPages, which would otherwise hide this offer and its background again.
    // The offer itself is the parent of its coin label.
    coins.object().parent()->setActive(true);
    blackbg->setActive(true);
}

void PopUpNavigator::hideNoMovesPop() {
    // Takes the no-time offer along, so this one call closes whichever of the two is open.
    hideNoTimePop();
    totalcoins->object().parent()->setActive(false);
}

void PopUpNavigator::hideNoTimePop() {
    TotCoins->object().parent()->setActive(false);
    blackbg->setActive(false);
}

// Presses reach these three a moment late, so a second one may find the offer answered already.
void PopUpNavigator::KeepPlayingClicked() {
    // GAMECONTINUE reports whether the player paid, and closeOfferIf closes the offer only then.
    if (WinningConditions::obj->awaitsAnswer()) closeOfferIf(WinningConditions::obj->GAMECONTINUE());
}

void PopUpNavigator::TimekeepPlayin() {
    if (WinningConditions::obj->awaitsAnswer()) closeOfferIf(WinningConditions::obj->TIME_GAMECONTINUE());
}

void PopUpNavigator::OkClicked(int extraMoves) {
    if (WinningConditions::obj->awaitsAnswer()) {
        hideNoMovesPop();
        WinningConditions::obj->GAMEOVER(extraMoves);
    } else if (!WinningConditions::obj->isGameOver) {
        // With no answer awaited, the press does no more than clear EndCLick, and not even that
        // once the game is over.
        onMouseDownFun::EndCLick = false;
    }
}

void PopUpNavigator::closeOfferIf(bool paid) {
    isContinuedGame = false;
    if (paid) {
        hideNoMovesPop();
    } else {
        // The offer stays open behind the notice, so the player can still choose another answer.
        CoinNotice::show();
    }
}

void PopUpNavigator::ShowSkipLevelBoard() {
    SkipLevelBg->setActive(true);
}

void PopUpNavigator::HideSkipLevelBoard() {
    SkipLevelBg->setActive(false);
    // The board took the offer's place, and the level cannot go on without an answer to that.
    reopenOffer(prevPop1);
}

void PopUpNavigator::ShowLeveComplete() {
    if (std::exchange(levelEnded, true)) return;
    // Challenges are left out, since the string of stars is indexed by map level.
    if (!isChallenge()) storeStars();
    remember(completePage);
    closePauseMenus();
    HideAllPages();
    Levelcomplete->setActive(true);
}

void PopUpNavigator::ShowLevelFail() {
    if (FadeImage::Instance) FadeImage::Instance->SetFade(false);
    // The order matters: when islevelfinish is set, the test stops before levelEnded is touched,
    // and ShowLeveComplete can still open its page.
    if (WinningConditions::islevelfinish || std::exchange(levelEnded, true)) return;
    WinningConditions::obj->abandon();
    bar::barDisplay = 0;
    ShuffleAnimation::Instance()->Reset();

    remember(failPage);
    closePauseMenus();
    HideAllPages();
    blackbg->setActive(true);
    LevelFailBg->parent()->setActive(true);
    LFAnim::obj->startPageAnimation();

    // Past the guard above, so one failed level costs one life however often this is called.
    CountTimer::Instance().DecreaseLive();
    if (scoreLoaderScript::obj) {
        SliderControlHorizontal::ScoreScrollerY = friendsStripY;
        scoreLoaderScript::obj->getAllScoresFromBackend(TargetBoard::LevelNo);
    }
    if (AdvertManager::_AdvertInstance) AdvertManager::_AdvertInstance->showInterstitial();
    // Must stay below HideAllPages, which clears the flag.
    GameManager::gamePaused = true;
}

void PopUpNavigator::HideLevelFail() {
    // wake gets here through HideAllPages, possibly before LFAnim has set its obj.
    if (LFAnim::obj) LFAnim::obj->HidePageAnimation();
    LevelFailBg->parent()->setActive(false);
    blackbg->setActive(false);
}

void PopUpNavigator::delayAdLF() {
    callAfter(analyticsDelay, &PopUpNavigator::delayAnalytics);
}

void PopUpNavigator::delayAnalytics() {
    InitializeBackendUser::storeAnlyticsData("LF");
}
