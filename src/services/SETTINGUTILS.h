#pragma once

/// The player's two switches for music and sound effects. They read false until loaded, which every `RPlayer` does
/// when it wakes. To change one, set it and then save it.
class SETTINGUTILS final {
public:
    static constexpr const char* musicKEY = "mkey";
    static constexpr const char* soundKEY = "skey";

    static inline bool music = false;
    static inline bool sound = false;

    static void GetSaved_MusicStatus();
    static void GetSaved_SoundStatus();
    static void saveMusicKey();
    static void saveSoundKey();
};
