#pragma once

#include <string>
#include <vector>

#include "platform/scene/Component.h"

/// A sound, named after its score without ".abc". A missing one logs an error; a default-made one is "not set".
class AudioClip final {
public:
    AudioClip() = default;
    explicit AudioClip(std::string name);

    const std::string& name() const { return name_; }
    /// In seconds.
    float length() const { return length_; }

    explicit operator bool() const { return !name_.empty(); }
    bool operator==(const AudioClip&) const = default;

private:
    std::string name_;
    float length_ = 0;
};

/// Plays one clip at a time, and one-shots on top of it. It keeps its own account in game time, so the game runs the
/// same with and without a sound device. Disabled or inactive, it stops and plays nothing.
class AudioSource final : public Component {
public:
    static constexpr int samplesPerSecond = 44100;

    AudioClip clip;
    bool loop = false;
    float volume = 1;
    bool mute = false;

    /// Starts `clip` after so many samples, cutting off what was playing; a paused clip goes on where it was.
    void play(unsigned long delayInSamples = 0);
    void playOneShot(const AudioClip& shot, float volumeScale = 1);
    void pause();
    void stop();
    /// Whether `clip` is playing or about to. One-shots do not count.
    bool isPlaying() const { return state_ == State::Playing; }

private:
    enum class State { Stopped, Playing, Paused };

    void update() override;
    void onDisable() override { stop(); }
    void startVoice();
    float loudness() const { return mute ? 0 : volume; }

    State state_ = State::Stopped;
    AudioClip playing_;
    float position_ = 0;  // negative during the delay
    int voice_ = 0;
};
