// The four switches of the settings page.
#include "metagame/TargetBoard.h"
#include "platform/scene/SceneObject.h"
#include "platform/storage/Prefs.h"
#include "services/RPlayer.h"
#include "services/SETTINGUTILS.h"

namespace {
void showSwitch(SceneObject& onPicture, SceneObject& offPicture, bool on) {
    onPicture.setActive(on);
    offPicture.setActive(!on);
}
}  // namespace

// The pictures and the saved setting change even when there is no RPlayer; only applying the
// choice to the sound output needs one.
void TargetBoard::switchSound(bool on) {
    showSwitch(*sound_on, *sound_off, on);
    SETTINGUTILS::sound = on;
    SETTINGUTILS::saveSoundKey();
    if (!RPlayer::obj) return;
    if (on)
        RPlayer::obj->EnableSounds();
    else
        RPlayer::obj->DisableSounds();
}

// Turning music on takes two steps, enabling it and then starting the background track; turning it
// off ends with DisableMusic.
void TargetBoard::switchMusic(bool on) {
    showSwitch(*music_on, *music_off, on);
    SETTINGUTILS::music = on;
    SETTINGUTILS::saveMusicKey();
    if (!RPlayer::obj) return;
    if (!on) return RPlayer::obj->DisableMusic();
    RPlayer::obj->EnableMusic();
    RPlayer::obj->PlayBgM(/*sloop=*/true);
}

void TargetBoard::switchHints(bool on) {
    showSwitch(*Hints_on, *Hints_off, on);
    // Set before saving, because saveHintKey writes the static flag and takes no argument.
    Hint = on;
    saveHintKey();
}

void TargetBoard::switchNotifications(bool on) {
    showSwitch(*Notific_on, *Notific_off, on);
    Notification = on;
    saveNotifytKey();
}

void TargetBoard::saveHintKey() {
    Prefs::setInt(HintKEY, Hint ? 1 : 0);
}

void TargetBoard::saveNotifytKey() {
    Prefs::setInt(NotifKey, Notification ? 1 : 0);
}

// Without a stored key, hints default to on: HintOn stores 1, and the read below then gives true.
// Any stored value other than 1 means off.
void TargetBoard::GetSaved_HintStatus() {
    if (!Prefs::has(HintKEY)) HintOn();
    Hint = Prefs::getInt(HintKEY) == 1;
}

bool TargetBoard::GetSaved_Notificationtatus() {
    if (!Prefs::has(NotifKey)) Notific_On();
    Notification = Prefs::getInt(NotifKey) == 1;
    return Notification;
}

// Reading only sets the flags, so each value also goes through its switch to bring the pictures
// into line. This writes the same value back to storage.
void TargetBoard::SetHintAndNotification() {
    GetSaved_HintStatus();
    switchHints(Hint);
    switchNotifications(GetSaved_Notificationtatus());
}

// Acts only on settings that are off; for those that are on, the pictures and the player are left
// untouched.
void TargetBoard::setSounds() {
    SETTINGUTILS::GetSaved_SoundStatus();
    if (!SETTINGUTILS::sound) SoundOff();
    SETTINGUTILS::GetSaved_MusicStatus();
    if (!SETTINGUTILS::music) MusicOff();
}
