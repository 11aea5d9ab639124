/*
 * Keeps a playback clock in game time and lets Speaker voices follow it. The state and `position_`
 * alone decide when a clip begins and ends, so a voice number of 0, meaning no sound, changes
 * nothing here. `play` sets the clock, `update` moves it on, and `stop` drops the voice.
 */
#include "platform/audio/AudioSource.h"

#include "platform/GameTime.h"
#include "platform/Log.h"
#include "platform/audio/Speaker.h"
#include "platform/scene/SceneObject.h"

AudioClip::AudioClip(std::string name) : name_(std::move(name)), length_(Speaker::lengthOf(name_)) {
    if (length_ > 0) return;
    Log::error("The sound {} is missing or empty", name_);
    name_.clear();
}

void AudioSource::play(unsigned long delayInSamples) {
    if (!isEnabled() || !object().isActiveInScene()) return;
    // Resuming ignores the delay. If `clip` has been changed since the pause, the new one starts
    // from its beginning instead.
    if (state_ == State::Paused && playing_ == clip) {
        state_ = State::Playing;
        Speaker::setPaused(voice_, false);
        return;
    }
    stop();
    if (!clip) return;
    state_ = State::Playing;
    playing_ = clip;
    // A delay of 22050 samples gives -0.5, and `update` starts the voice once half a second has
    // passed. Without a delay it starts at once.
    position_ = -static_cast<float>(delayInSamples) / samplesPerSecond;
    if (position_ == 0) startVoice();
}

// Uses `playing_`, since `clip` may be reassigned during the delay.
void AudioSource::startVoice() {
    voice_ = Speaker::start(playing_.name(), loudness(), loop);
}

void AudioSource::playOneShot(const AudioClip& shot, float volumeScale) {
    if (shot && isEnabled() && object().isActiveInScene()) Speaker::start(shot.name(), loudness() * volumeScale, false);
}

void AudioSource::pause() {
    if (state_ != State::Playing) return;
    state_ = State::Paused;
    Speaker::setPaused(voice_, true);
}

void AudioSource::stop() {
    state_ = State::Stopped;
    Speaker::stop(std::exchange(voice_, 0));
}

void AudioSource::update() {
    if (state_ != State::Playing) return;
    const bool wasWaiting = position_ < 0;
    position_ += GameTime::frameTime;
    if (wasWaiting && position_ >= 0) startVoice();
    Speaker::setVolume(voice_, loudness());

    if (position_ < playing_.length()) return;
    // A looping voice repeats by itself in the mixer; only the clock has to start over.
    position_ = 0;
    if (!loop) stop();
}
