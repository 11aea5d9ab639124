#pragma once

#include "platform/audio/AudioSource.h"

/// A player of one looping clip at a time.
class LoopingPlayer : public Component {
public:
    void SetVolume(float percent) { source().volume = percent / 100; }
    bool IsMute() const { return source().mute; }
    void IsMute(bool mute) { source().mute = mute; }

protected:
    /// The one on its object, which is added if need be.
    AudioSource& source() const;
};

/// Loops a background clip through every change of scene.
class BGSoundManager final : public LoopingPlayer {
public:
    static BGSoundManager& Instance();

    void PlayAudioClip(const AudioClip& clip);
    void StopPlaying() { source().stop(); }

private:
    static inline Ref<BGSoundManager> _instance;

    void wake() override;
};

/// Loops a clip that can be paused, until its scene ends.
class LoopSoundManager final : public LoopingPlayer {
public:
    bool isPauseCalled = false;

    static LoopSoundManager& Instance();

    /// After a pause it is the paused clip that goes on, not this one.
    void Playclip(const AudioClip& clip);
    void Pause();
    void Resume();
    void Stop();

private:
    static inline Ref<LoopSoundManager> _instance;

    void wake() override { source().loop = true; }
};
