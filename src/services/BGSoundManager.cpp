/*
 * Two looping players, each reached through Instance(), drive the audio source on their own
 * object. One replaces its clip at every call, while the other remembers a pause and resumes from
 * it.
 */
#include "services/BGSoundManager.h"

#include "services/FindOrCreate.h"

AudioSource& LoopingPlayer::source() const {
    auto* existing = object().get<AudioSource>();
    return existing ? *existing : object().add<AudioSource>();
}

BGSoundManager& BGSoundManager::Instance() {
    return findOrCreate(_instance, "BGSoundManager");
}

void BGSoundManager::wake() {
    object().keepAcrossScenes();
}

void BGSoundManager::PlayAudioClip(const AudioClip& clip) {
    source().stop();
    source().clip = clip;
    source().loop = true;
    source().play();
}

LoopSoundManager& LoopSoundManager::Instance() {
    return findOrCreate(_instance, "LoopSoundManager");
}

void LoopSoundManager::Playclip(const AudioClip& clip) {
    // A pending pause wins over the clip passed in; call Stop() first to switch clips.
    if (isPauseCalled && source().clip) {
        Resume();
        return;
    }
    source().stop();
    // An empty clip just silences the player.
    if (!clip) return;
    source().clip = clip;
    source().play();
}

void LoopSoundManager::Pause() {
    // Pausing a silent player leaves the flag unset, so the next Playclip starts its own clip.
    if (!source().isPlaying()) return;
    isPauseCalled = true;
    source().pause();
}

void LoopSoundManager::Resume() {
    isPauseCalled = false;
    if (!source().isPlaying()) source().play();
}

void LoopSoundManager::Stop() {
    isPauseCalled = false;
    if (source().isPlaying()) source().stop();
}
