#pragma once

#include <string>

#include "board/LevelVO.h"
#include "platform/Math.h"
#include "platform/scene/Component.h"

class Label;

/// The map's pop-up controller. It opens the target board of a level, and reads that level as it does so. It also
/// owns the backdrop behind every page of the map, the four settings switches and the power-unlock notice.
class TargetBoard final : public Component {
public:
    static inline const std::string HintKEY = "Hintkey";
    static inline const std::string NotifKey = "NotifKey";

    /// The local places that the board gives to `Settings` and `BlackImage`.
    static constexpr Vec3 settingsPlace{5.93f, 1, -9.022213f};
    static constexpr Vec2 backdropPlace{0.12f, -0.269f};

    static inline Ref<TargetBoard> obj;
    /// The level whose board was opened last. The game scene reads it after the map is gone.
    static inline int LevelNo = 0;
    /// The chosen level's cells, on their way to the game scene.
    static inline BoardRows PregameValues;
    static inline bool Hint = false;
    static inline bool Notification = false;
    /// A message of the guided tutorial is on screen.
    static inline bool IsHelpShowing = false;

    // The board.
    Ref<SceneObject> LS_TargetBoard, star1, star2, star3, BlackImage, Settings, loadingFrndsTxt;
    Ref<Label> levelno_text, target_Score, TotalCoins;

    void ShowElements(int no);
    void HideTarget();
    /// Takes the board away while the booster panel is up.
    void MoveTarget();
    bool isOpen() const { return open_; }
    static void Resettarget();
    void TargetBoardAnim();
    void StopMoving();
    void DisplayStars(char stars);
    void ShowFriendsList();

    void ShowBlackImage();
    /// The backdrop at the depth that it has behind the board and the settings panel.
    void showBackdropBehindPanel(float fadeTime);
    void HideBlackImage();
    void HideBlackImg();

    // The booster slots, in the board's order.
    Ref<SceneObject> Booster1_Lock, Booster2_Lock, Booster3_Lock;
    Ref<SceneObject> Booster1_Unlock, Booster2_Unlock, Booster3_Unlock;
    Ref<SceneObject> B_plus1, B_plus2, B_plus3;
    Ref<SceneObject> BS_PlusImg1, BS_PlusImg2, BS_PlusImg3;
    Ref<Label> Booster1_plustext, Booster2_plustext, Booster3_plustext;

    void UnlockBoosters();
    /// Each slot shows how many are owned, or the buy picture for none.
    void showBoosterStock();

    // The challenge page.
    Ref<SceneObject> ChallengeMode;

    void ShowChallengeMode();
    /// Also opens the chosen challenge's board, if one was chosen.
    void HideChallengeMode();

    // The switches.
    Ref<SceneObject> sound_on, sound_off, music_on, music_off, Hints_on, Hints_off, Notific_on, Notific_off;

    void SoundOn() { switchSound(true); }
    void SoundOff() { switchSound(false); }
    void MusicOn() { switchMusic(true); }
    void MusicOff() { switchMusic(false); }
    void HintOn() { switchHints(true); }
    void HintsOff() { switchHints(false); }
    void Notific_On() { switchNotifications(true); }
    void Notific_Off() { switchNotifications(false); }
    static void saveHintKey();
    static void saveNotifytKey();
    void GetSaved_HintStatus();
    bool GetSaved_Notificationtatus();
    void SetHintAndNotification();
    void setSounds();

    // The small pop-ups.
    Ref<SceneObject> FBpopup, FreeLivesPopup, FreeDownloadGames;
    /// What `HideSpinWheel` and `HideSettingPage` slide away.
    Ref<SceneObject> PopupName;

    void ShowLifespage();
    void HideLifespage();
    void HideFreeLivesPage();
    void ShowFBpopup();
    void HideFbPopup();
    /// Follows the social pop-up. The game has no way to invite anybody.
    void ShowInvitePOpup() {}
    void ShowFreeDownloadGames();
    void HideFreeDownloadGames();
    void HideSpinWheel();
    void HideSettingPage();
    void HideAll();
    void ShowTween(SceneObject& popup, float y);
    void HideTween(SceneObject& popup, float y);
    void AfterAnim();

    // The power-unlock notice.
    Ref<SceneObject> boosterunlock, blackbg, lolipop_pwr, chacoplus_pwr, grid_pwr, magic_pwr, swap_pwr;
    Ref<Label> boostername, boosternametxt, boosternametxt2;
    /// A notice is due in this visit to the map; it, not the marker, opens the next level's board.
    bool powerupUnlock = false;

    void checkUnlock();
    void showUnlockPower();
    void hideUnlockPower();
    void showTargetBoard();

private:
    void wake() override;
    void start() override;

    void placeSettingsButton(float z);
    void switchSound(bool on);
    void switchMusic(bool on);
    void switchHints(bool on);
    void switchNotifications(bool on);

    bool open_ = false;
};
