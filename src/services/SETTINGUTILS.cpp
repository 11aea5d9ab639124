/*
 * Keeps two switches in static fields and stores them as 1 or 0; loading one that has no stored
 * value also writes its 1.
 */
#include "services/SETTINGUTILS.h"

#include "platform/storage/Prefs.h"

namespace {

// A switch that was never stored is on.
bool loadSwitch(const char* key) {
    if (!Prefs::has(key)) Prefs::setInt(key, 1);
    // A stored number other than 1 reads as off.
    return Prefs::getInt(key) == 1;
}

}  // namespace

void SETTINGUTILS::GetSaved_MusicStatus() {
    music = loadSwitch(musicKEY);
}

void SETTINGUTILS::GetSaved_SoundStatus() {
    sound = loadSwitch(soundKEY);
}

void SETTINGUTILS::saveMusicKey() {
    Prefs::setInt(musicKEY, music ? 1 : 0);
}

void SETTINGUTILS::saveSoundKey() {
    Prefs::setInt(soundKEY, sound ? 1 : 0);
}
