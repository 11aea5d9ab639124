#pragma once

#include <vector>

#include "platform/audio/AudioSource.h"
#include "platform/scene/Template.h"
#include "services/FindOrCreate.h"
#include "services/Multicast.h"

/// One of the sources in a `SoundManager`'s pool.
class PlaySound final : public Component {
public:
    bool isPlayingClip = false;

    Routine PlayClip(AudioClip clip);
    void HandleMuteEvent(bool isMute) { source().mute = isMute; }
    void HandleSetVolumeEvent(float percent) { source().volume = percent; }
    AudioSource& source() const { return *object().get<AudioSource>(); }

private:
    void onEnable() override;
    void onDisable() override;
};

/// Plays any number of clips at once from a pool of sources that grows as needed and shares one volume.
class SoundManager final : public Component {
public:
    /// Carries a fraction.
    static inline Multicast<float> SetVolumeEvent;
    static inline Multicast<bool> MuteEvent;

    /// When set, new sources are copies of it.
    Template CustomAudioSourceTemplate;
    std::vector<AudioClip> Clips;
    std::vector<Ref<PlaySound>> AudioSources;

    static SoundManager& Instance() { return findOrCreate(_instance, "SoundManager"); }

    void PlayAudioClip(const AudioClip& clip);
    void PlayAudioClip(int clipNo);
    void PlayAudioClip(const Template& sourceTemplate, const AudioClip& clip);
    void PlayAudioClip(const Template& sourceTemplate, int clipNo);
    void SetVolume(float percent) { SetVolumeEvent.raise(percent / 100); }
    bool IsMute() const;
    void IsMute(bool mute) { MuteEvent.raise(mute); }

private:
    static inline Ref<SoundManager> _instance;

    void wake() override { object().keepAcrossScenes(); }
    PlaySound& freeSource();
};
