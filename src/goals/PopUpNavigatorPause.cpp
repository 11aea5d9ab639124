/*
 * Handles pausing: when it is allowed, how the fly-out unfolds, and its sound and music switches.
 * The static tests build on each other, mayPause on mayInterrupt and isAsking, and update applies
 * them continually to the pause flag and the button. ShowExitButtons animates according to OnExit
 * but leaves flipping it to the caller. The switches change the icons, the players and the saved
 * setting together.
 */
#include <array>

#include "board/GameManager.h"
#include "goals/PopUpNavigator.h"
#include "goals/QuitBoard.h"
#include "goals/WinningConditions.h"
#include "metagame/BoosterLockPopup.h"
#include "metagame/BoosterStrip.h"
#include "metagame/TargetBoard.h"
#include "platform/render/Label.h"
#include "platform/scene/Scenes.h"
#include "platform/storage/Prefs.h"
#include "platform/tween/Tween.h"
#include "services/AudioPlayer.h"
#include "services/Availability.h"
#include "services/RPlayer.h"
#include "services/SETTINGUTILS.h"
#include "services/StoreManager.h"

namespace {

constexpr float openDepth = -33, closedDepth = -1;

struct Unfolding {
    // The local height and scale to reach, and the tween's length and delay in seconds.
    float y, scale, time, delay;
};
// For the music, the sound and the exit button.
constexpr std::array<Unfolding, 3> opening{{{-1.92f, 1, 0.7f, 0.4f}, {0.05f, 1, 0.7f, 0.2f}, {2.21f, 1, 1, 0}}};
// Rows follow the order of the buttons array in ShowExitButtons. Opening starts with the exit
// button and ends with the music at 0.4 + 0.7 = 1.1 s; closing runs the other way and ends with
// the exit button at 0.7 s.
constexpr std::array<Unfolding, 3> closing{{{-3.94f, 0, 0.5f, 0}, {-3.94f, 0, 0.5f, 0.1f}, {-3.94f, 0, 0.5f, 0.2f}}};

void setDepth(SceneObject& object, float depth) {
    object.setPosition(Axes::onlyZ(depth).over(object.position()));
}

}  // namespace

bool PopUpNavigator::isAsking() {
    // Each object is tested for existence first, so a scene without one of them simply has nothing
    // asking there.
    return (QuitBoard::obj && QuitBoard::obj->object().isActiveInScene()) ||
           (BoosterLockPopup::Obj && BoosterLockPopup::Obj->object().isActiveInScene()) ||
           (BoosterStrip::obj && BoosterStrip::obj->buyConformBox->isActiveInScene());
}

bool PopUpNavigator::mayInterrupt() {
    return !TargetBoard::IsHelpShowing && obj && WinningConditions::obj && !WinningConditions::obj->isGameOver;
}

bool PopUpNavigator::mayPause() {
    // An open fly-out can be closed even while something is asking; only opening it is refused.
    // mayInterrupt comes first because it checks obj, which is used next.
    return mayInterrupt() && (obj->OnExit || !isAsking());
}

// All pop-ups share one pause flag, and whichever closes lifts it, though another may still be open.
void PopUpNavigator::update() {
    // Only ever sets the flag. Repeating it restores the pause if HideAllPages or a closing pop-up
    // has just lifted it.
    if (OnExit || isAsking()) GameManager::gamePaused = true;
    if (pauseButton) showAvailable(*pauseButton, mayPause());
}

void PopUpNavigator::ShowExitButtons() {
    // OnExit still describes the state before the call: true means the fly-out is open and now
    // closes. Calling twice without flipping it repeats the same direction.
    blackbg->setActive(!OnExit);
    setDepth(*musicBtn->parent(), OnExit ? closedDepth : openDepth);
    showPurse();

    const std::array buttons{musicBtn, soundBtn, Exit};
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        const auto [y, scale, time, delay] = (OnExit ? closing : opening)[i];
        SceneObject& button = *buttons[i];
        Tween::stop(button);  // or a button still waiting to come out would do so after the fly-out has closed
        Tween::moveTo(button, Axes::onlyY(y), {.time = time, .delay = delay, .space = Space::Local});
        Tween::scaleTo(button, Axes::onlyXY(scale, scale), {.time = time, .delay = delay});
    }
}

void PopUpNavigator::closePauseMenus() {
    if (QuitBoard::obj) QuitBoard::obj->HideQuitBoard();
    // With the fly-out closed, going on would change depths and tweens for nothing, so callers
    // need not check first.
    if (!OnExit) return;
    // Must run while OnExit is still set, or it would open the fly-out. It also turns blackbg off,
    // so callers light it up again afterwards.
    ShowExitButtons();
    OnExit = false;
    if (SceneObject* button = Scenes::find("Ingame_Exit")) setDepth(*button, restingButtonDepth);
    if (SceneObject* glyph = Scenes::find("ExitArrow")) Tween::rotateTo(*glyph, Axes::onlyZ(0));
}

void PopUpNavigator::showPurse() {
    if (SceneObject* purse = Scenes::find("messageTxt"))
        purse->get<Label>()->setNumber(Prefs::getInt(StoreManager::KEY_COINS));
}

void PopUpNavigator::setSounds() {
    SETTINGUTILS::GetSaved_SoundStatus();
    // Only the off state is applied; a setting that is on leaves icons and players as they are.
    // The saved value has to be fetched before it is tested.
    if (!SETTINGUTILS::sound) SoundOff();
    SETTINGUTILS::GetSaved_MusicStatus();
    if (!SETTINGUTILS::music) MusicOff();
}

void PopUpNavigator::SoundOff() {
    switchSound(false);
    if (RPlayer::obj) RPlayer::obj->DisableSounds();
}

void PopUpNavigator::SoundOn() {
    switchSound(true);
    if (RPlayer::obj) RPlayer::obj->EnableSounds();
}

void PopUpNavigator::MusicOff() {
    switchMusic(false);
    // Pauses this level's own music; the player behind RPlayer is silenced separately and may not
    // exist.
    ap->bgmPlayer->pause();
    if (RPlayer::obj) RPlayer::obj->DisableMusic();
}

void PopUpNavigator::MusicOn() {
    switchMusic(true);
    ap->bgmPlayer->play();
    if (!RPlayer::obj) return;
    // That player's tune belongs to the level-complete page: it must be able to play, but not yet.
    RPlayer::obj->MUSICSOURCE->setEnabled(true);
    RPlayer::obj->MUSICSOURCE->mute = RPlayer::obj->ismutemusic = false;
}

void PopUpNavigator::switchSound(bool on) {
    sound_on->setActive(on);
    sound_off->setActive(!on);
    // Sets both flags before saveSoundKey, which is passed no value and so depends on the setting
    // being up to date.
    ap->enableSoundFX = SETTINGUTILS::sound = on;
    SETTINGUTILS::saveSoundKey();
}

void PopUpNavigator::switchMusic(bool on) {
    music_on->setActive(on);
    music_off->setActive(!on);
    ap->enableMusic = SETTINGUTILS::music = on;
    SETTINGUTILS::saveMusicKey();
}
