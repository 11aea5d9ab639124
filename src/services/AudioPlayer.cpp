/*
 * A routine looks every two seconds whether a level is running in silence and, if so, starts a
 * random track. Effects go through a second path, playEffect, which rests each one briefly after
 * it sounds.
 */
#include "services/AudioPlayer.h"

#include "board/GameManager.h"
#include "board/KelmUtils.h"
#include "goals/WinningConditions.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/scene/Scenes.h"
#include "services/SETTINGUTILS.h"

namespace {

constexpr float effectRestTime = 0.1f;
constexpr float trackCheckInterval = 2;

}  // namespace

void AudioPlayer::wake() {
    if (const SceneObject* holder = player ? nullptr : Scenes::find("AudioSource")) player = holder->get<AudioSource>();
    if (!bgmPlayer) bgmPlayer = player;
    if (!player) Log::error("audio source reference is null. Fix the AudioPlayer script reference !");
    if (!bgmPlayer) Log::error("bgm audio source reference is null. Fix the AudioPlayer script reference !");
    // Starts even when a source is missing, since the loop and loadBGM both check for it.
    startRoutine(playNextBGM());
}

Routine AudioPlayer::playNextBGM() {
    for (;;) {
        const bool levelRuns = WinningConditions::obj && !WinningConditions::obj->isGameOver;
        if (levelRuns && enableMusic && SETTINGUTILS::music && bgmPlayer && !bgmPlayer->isPlaying()) loadBGM();
        co_await seconds(trackCheckInterval);
    }
}

void AudioPlayer::loadBGM() {
    if (!bgmPlayer || bgm.empty()) return;
    bgmPlayer->clip = Random::pick(bgm);
    if (enableMusic && bgmPlayer->clip && SETTINGUTILS::music) bgmPlayer->play();
}

void AudioPlayer::toggleBGM() {
    if (!bgmPlayer) return;
    // Decided by what is heard, not by the old flag. Pausing clears the flag, which also stops
    // playNextBGM from starting a new track over the paused one.
    enableMusic = !(bgmPlayer->clip && bgmPlayer->isPlaying());
    if (!enableMusic)
        bgmPlayer->pause();
    else if (SETTINGUTILS::music)
        bgmPlayer->play();
}

void AudioPlayer::playEffect(customAudio& effect) {
    if (!effect.audioClip || !effect.canPlay || !enableSoundFX || !SETTINGUTILS::sound || !player) return;
    player->playOneShot(effect.audioClip);
    // The rest is per effect, so different effects can still overlap.
    effect.canPlay = false;
    // Holds the effect by reference: it must outlive the 0.1 seconds.
    callAfter(effectRestTime, [&effect] { effect.canPlay = true; });
}

void AudioPlayer::customAudio::play() {
    if (KelmUtils::gm && KelmUtils::gm->audioScript) KelmUtils::gm->audioScript->playEffect(*this);
}
