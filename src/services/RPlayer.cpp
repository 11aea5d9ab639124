/*
 * Plays music and interface sounds, each behind its own mute flag. `wake` takes both flags from
 * the saved settings before the music may start; the enable and disable methods change flags and
 * channels together, but do not save anything. The clip methods share `play`, which checks the
 * sound flag.
 */
#include "services/RPlayer.h"

#include "services/SETTINGUTILS.h"

namespace {

void switchChannel(AudioSource& channel, bool on) {
    channel.setEnabled(on);
    channel.mute = !on;
}

}  // namespace

void RPlayer::wake() {
    obj = this;
    SETTINGUTILS::GetSaved_MusicStatus();
    SETTINGUTILS::GetSaved_SoundStatus();
    ismutemusic = !SETTINGUTILS::music;
    ismutesound = !SETTINGUTILS::sound;
    if (PlayMusicDefault) PlayBgM(PlayMusicLoop);
}

void RPlayer::PlayBgM(bool sloop) {
    if (ismutemusic) return;
    MUSICSOURCE->clip = bg_music_clip;
    MUSICSOURCE->loop = sloop;
    MUSICSOURCE->play();
}

void RPlayer::StopBgM() {
    if (!ismutemusic) MUSICSOURCE->stop();
}

void RPlayer::EnableMusic() {
    switchChannel(*MUSICSOURCE, true);
    // Cleared before `PlayBgM`, which does nothing while the music is muted.
    ismutemusic = false;
    PlayBgM(true);
}

void RPlayer::DisableMusic() {
    ismutemusic = true;
    switchChannel(*MUSICSOURCE, false);
}

void RPlayer::EnableSounds() {
    switchSounds(true);
}

void RPlayer::DisableSounds() {
    switchSounds(false);
}

void RPlayer::switchSounds(bool on) {
    ismutesound = !on;
    for (const auto& channel : {SOUNDSOURCE, SOURCE3, SOURCE4, SOURCE5}) switchChannel(*channel, on);
}

void RPlayer::PlayClip(int clipindex, unsigned long /*delayy*/) {
    play(*SOUNDSOURCE, soundclips, clipindex, 0);
}

void RPlayer::PlaySource3Clip(int clipindex, unsigned long delayy, std::string_view /*Empty*/) {
    play(*SOURCE3, source3clips, clipindex, delayy);
}

void RPlayer::PlaySource4Clip(int clipindex, unsigned long delayy) {
    // A request made while the channel is busy is dropped, not queued.
    if (!SOURCE4->isPlaying()) play(*SOURCE4, source4clips, clipindex, delayy);
}

void RPlayer::PlaySource5Clip(int clipindex, unsigned long delayy) {
    play(*SOURCE5, source5clips, clipindex, delayy);
}

void RPlayer::play(AudioSource& channel, const std::vector<AudioClip>& clips, int index, unsigned long delay) const {
    // An index outside the list is ignored silently, so a scene may leave clips out at the end of
    // a list.
    if (ismutesound || index < 0 || index >= std::ssize(clips)) return;
    channel.clip = clips[index];
    channel.play(delay);
}
