#pragma once

#include <string_view>
#include <vector>

#include "platform/audio/AudioSource.h"

/// What stands at each index of the four clip lists.
namespace GeneralClip {
enum : int { Button, BarStar, ColourZap, FirstStar, SecondStar, ThirdStar };
}
namespace Source3Clip {
enum : int { Pet };
}
namespace Source4Clip {
enum : int { MascotDance, MascotJump, MascotCheer, Applause };
}
namespace Source5Clip {
enum : int { Close, Hint, Swoosh, Refuse, Coins, WheelTick, Unlock, PageFanfare, Celebration };
}

/// A scene's music and its four channels of interface sounds. A channel holds one clip at a time.
class RPlayer final : public Component {
public:
    /// In samples: about a frame and a half.
    static constexpr unsigned long usualDelay = 1000;

    static inline Ref<RPlayer> obj;

    Ref<AudioSource> MUSICSOURCE, SOUNDSOURCE, SOURCE3, SOURCE4, SOURCE5;
    AudioClip bg_music_clip;
    std::vector<AudioClip> soundclips, source3clips, source4clips, source5clips;
    bool ismutemusic = false;
    bool ismutesound = false;
    bool PlayMusicDefault = true;
    bool PlayMusicLoop = true;

    void PlayBgM(bool sloop);
    void StopBgM();
    void EnableMusic();
    void DisableMusic();
    void EnableSounds();
    void DisableSounds();

    /// The general channel starts at once, whatever the delay.
    void PlayClip(int clipindex, unsigned long delayy = usualDelay);
    void PlaySource3Clip(int clipindex, unsigned long delayy = usualDelay, std::string_view Empty = {});
    /// Lets a clip that is still playing finish instead.
    void PlaySource4Clip(int clipindex, unsigned long delayy = usualDelay);
    void PlaySource5Clip(int clipindex, unsigned long delayy = usualDelay);

private:
    void wake() override;
    void play(AudioSource& channel, const std::vector<AudioClip>& clips, int index, unsigned long delay) const;
    void switchSounds(bool on);
};
