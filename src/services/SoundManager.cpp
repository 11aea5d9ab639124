/*
 * Plays each clip through the first pooled source that is not marked busy, and adds a source when
 * there is none. A source marks itself busy for the length of its clip. While enabled it also
 * listens to the static volume and mute events, through which one call on the manager reaches the
 * pool.
 */
#include "services/SoundManager.h"

#include <string>

#include "platform/Log.h"

namespace {

constexpr float newSourceVolume = 0.6f;

}  // namespace

Routine PlaySound::PlayClip(AudioClip clip) {
    isPlayingClip = true;
    source().playOneShot(clip);
    co_await seconds(clip.length());
    isPlayingClip = false;
}

void PlaySound::onEnable() {
    SoundManager::SetVolumeEvent.add(this, &PlaySound::HandleSetVolumeEvent);
    SoundManager::MuteEvent.add(this, &PlaySound::HandleMuteEvent);
}

void PlaySound::onDisable() {
    SoundManager::SetVolumeEvent.remove(this);
    SoundManager::MuteEvent.remove(this);
}

void SoundManager::PlayAudioClip(const AudioClip& clip) {
    if (!clip) {
        Log::warn("SoundClip not given CHECK");
        return;
    }
    PlaySound& source = freeSource();
    source.startRoutine(source.PlayClip(clip));
}

void SoundManager::PlayAudioClip(int clipNo) {
    // An index out of range becomes an empty clip, which ends in the warning instead of a read
    // outside the list.
    PlayAudioClip(clipNo >= 0 && clipNo < std::ssize(Clips) ? Clips[clipNo] : AudioClip{});
}

void SoundManager::PlayAudioClip(const Template& sourceTemplate, const AudioClip& clip) {
    // The template stays set for later calls, and matters only when a new source has to be made.
    CustomAudioSourceTemplate = sourceTemplate;
    PlayAudioClip(clip);
}

void SoundManager::PlayAudioClip(const Template& sourceTemplate, int clipNo) {
    CustomAudioSourceTemplate = sourceTemplate;
    PlayAudioClip(clipNo);
}

bool SoundManager::IsMute() const {
    return !AudioSources.empty() && AudioSources.front()->source().mute;
}

PlaySound& SoundManager::freeSource() {
    for (PlaySound* pooled : AudioSources)
        if (pooled && !pooled->isPlayingClip) return *pooled;

    Log::info("Creating new AudioSource");
    SceneObject& holder =
        CustomAudioSourceTemplate ? CustomAudioSourceTemplate.instantiate(&object()) : object().addChild("");
    // PlaySound::source() dereferences the AudioSource unchecked, so one must exist before it is
    // used below.
    if (!holder.get<AudioSource>()) holder.add<AudioSource>();
    auto& created = holder.add<PlaySound>();
    // Asked before the new source joins the pool: the very first starts unmuted, and later ones
    // copy the front one.
    created.source().mute = IsMute();
    created.source().volume = newSourceVolume;
    AudioSources.emplace_back(created);
    holder.name = "AudioSource" + std::to_string(AudioSources.size());
    return created;
}
