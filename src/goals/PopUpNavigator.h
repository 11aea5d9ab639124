#pragma once

#include <string>

#include "platform/scene/Component.h"

class AudioPlayer;
class Label;

/// Opens and closes whatever interrupts a level: the two offers, the pause fly-out with its switches, and the one page
/// that the level ends on. It remembers the last two pop-ups, so that one can come back after another covered it.
class PopUpNavigator final : public Component {
public:
    /// Where the pause button goes whenever the fly-out closes, far behind the background.
    static constexpr float restingButtonDepth = 49;

    static inline Ref<PopUpNavigator> obj;
    static inline std::string prevPop1, prevPop2;  ///< The operations that opened the last pop-up and the one before.
    static inline bool isContinuedGame = false;

    // Set by the scene.
    Ref<SceneObject> blackbg;
    Ref<Label> totalcoins, TotCoins;  ///< Children of the no-moves and the no-time offer.
    Ref<SceneObject> LevelFailBg;     ///< A child of the level-fail page.
    Ref<Label> LEVELNO;
    Ref<SceneObject> sound_on, sound_off, music_on, music_off;
    Ref<SceneObject> musicBtn, soundBtn, Exit;  ///< Children of the fly-out.
    Ref<SceneObject> Levelcomplete, SkipLevelBg, loadingFrndsTxt;
    /// Dimmed while it cannot open the fly-out.
    Ref<SceneObject> pauseButton;

    bool OnExit = false;  ///< The fly-out is open. Whoever calls `ShowExitButtons` flips it.

    void showNoMovesPop();
    void showNoTimePop();
    void hideNoMovesPop();
    void hideNoTimePop();
    void KeepPlayingClicked();
    void TimekeepPlayin();
    void OkClicked(int extraMoves);
    void ShowSkipLevelBoard();
    void HideSkipLevelBoard();

    void HideAllPages();
    void ShowPrevPopup();

    /// Opens the fly-out, or closes it while `OnExit` is set.
    void ShowExitButtons();
    /// Takes the fly-out and the quit board away, for an offer or the end of the level.
    void closePauseMenus();
    /// The quit board, the buy box or a locked power's pop-up is waiting for an answer.
    static bool isAsking();
    /// The level may be paused or left: it runs, and no lesson is on the screen.
    static bool mayInterrupt();
    /// The pause button would open the fly-out, or close it.
    static bool mayPause();
    void SoundOff();
    void SoundOn();
    void MusicOff();
    void MusicOn();
    void setSounds();

    void ShowLevelFail();
    void HideLevelFail();
    void ShowLeveComplete();
    void delayAdLF();
    void delayAnalytics();

private:
    void wake() override;
    void start() override;
    void update() override;

    void openOffer(Label& coins, const char* historyName);
    void reopenOffer(const std::string& historyName);
    void closeOfferIf(bool paid);
    static void showPurse();
    void switchSound(bool on);
    void switchMusic(bool on);

    Ref<AudioPlayer> ap;
    bool levelEnded = false;
};
