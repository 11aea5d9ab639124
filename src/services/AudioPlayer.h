#pragma once

#include <vector>

#include "platform/audio/AudioSource.h"

/// The sound of a level: keeps a random background track going and plays the board's effects.
class AudioPlayer final : public Component {
public:
    /// One effect. A cascade asks for it many times in a frame, so it ignores repeats for a moment.
    struct customAudio {
        AudioClip audioClip;
        bool canPlay = true;

        /// Plays through the board's player.
        void play();
    };

    Ref<AudioSource> player, bgmPlayer;
    bool enableMusic = true;
    std::vector<AudioClip> bgm;
    bool enableSoundFX = true;

    customAudio switchSoundFx, switchDropSoundFx, DropSoundFx, matchSoundFx, specialMatchSoundFx, badMoveSoundFx;
    customAudio arrowSoundFx, bombSoundFx, matchFiveSoundFx;
    customAudio rockPanelHitFx, shadedPanelHitFx, icePanelHitFx, lockedPanelHitFx;
    customAudio convertingSpecialFx, treasureCollectedFx;
    customAudio comboLowFx, comboMidFx, comboHighFx;

    void loadBGM();
    /// Pauses the track, or lets it go on.
    void toggleBGM();
    void toggleFX() { enableSoundFX = !enableSoundFX; }
    void playEffect(customAudio& effect);

private:
    void wake() override;
    Routine playNextBGM();
};
