/*
 * Plays WAV files through SDL_mixer and hands out voice numbers in place of channels. Each start
 * takes a free channel and records a new number for it, and later calls look the number up, so a
 * voice whose channel has been reused is no longer found. Samples are loaded on first use and
 * cached, while lengths come from the files alone and need no device.
 */
#include "platform/audio/Speaker.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>

#include "platform/Log.h"
#include "platform/Resources.h"
#include "platform/audio/AudioSource.h"

namespace {

constexpr int channelCount = 32;
constexpr int bufferSamples = 1024;
/// Clips longer than this are tunes, which are freed again when they are not playing.
constexpr float longestKeptSeconds = 10;

bool isOpen = false;
int lastVoice = 0;
// The latest voice started on each channel, left in place after it ends; 0 where there has been
// none.
std::array<int, channelCount> voiceOnChannel{};
std::map<std::string, std::shared_ptr<Mix_Chunk>> chunks;
std::function<void(const std::string&)> currentListener;

std::string pathOf(const std::string& clipName) {
    return Resources::path("sound/" + clipName + ".wav");
}

/// Goes by the size of the file and the byte rate in its header, so that no samples need be read.
float readLength(const std::string& path) {
    constexpr std::size_t headerBytes = 44, byteRateOffset = 28;
    std::array<char, headerBytes> header{};
    // A file shorter than the header fails here, so the subtraction below cannot wrap. A file of
    // 352844 bytes at 176400 bytes per second lasts (352844 - 44) / 176400 = 2 seconds.
    if (!std::ifstream(path, std::ios::binary).read(header.data(), header.size())) return 0;
    Uint32 byteRate = 0;
    std::memcpy(&byteRate, &header[byteRateOffset], sizeof byteRate);
    if (byteRate == 0) return 0;
    return static_cast<float>(std::filesystem::file_size(path) - headerBytes) /
           static_cast<float>(SDL_SwapLE32(byteRate));
}

// A channel still names its last chunk after finishing, so `Mix_Playing` is asked too. It also
// counts paused channels, which keeps a paused tune loaded.
bool isSounding(const Mix_Chunk* chunk) {
    for (int channel = 0; channel < channelCount; ++channel)
        if (Mix_Playing(channel) && Mix_GetChunk(channel) == chunk) return true;
    return false;
}

Mix_Chunk* chunkFor(const std::string& clipName) {
    if (!chunks.contains(clipName)) {
        // Idle tunes are dropped only when another clip must be loaded. One that is sounding has
        // to stay, because `Mix_FreeChunk` would halt its channel.
        std::erase_if(chunks, [](const auto& entry) {
            return Speaker::lengthOf(entry.first) > longestKeptSeconds && !isSounding(entry.second.get());
        });
        chunks[clipName].reset(Mix_LoadWAV(pathOf(clipName).c_str()), Mix_FreeChunk);
    }
    return chunks[clipName].get();
}

// Scaled one-shots may exceed 1, hence the clamp; 0.5 becomes 64 of SDL_mixer's 128.
int mixerVolume(float volume) {
    return static_cast<int>(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME);
}

template <class Action>
void onChannelOf(int voice, Action action) {
    // Voice 0 must be turned away here, or it would match the first channel that has never been
    // used.
    if (!isOpen || voice == 0) return;
    if (const auto found = std::ranges::find(voiceOnChannel, voice); found != voiceOnChannel.end())
        action(static_cast<int>(found - voiceOnChannel.begin()));
}

}  // namespace

void Speaker::open() {
    isOpen = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
             Mix_OpenAudioDevice(AudioSource::samplesPerSecond, AUDIO_S16SYS, 2, bufferSamples, nullptr, 0) == 0;
    // SDL_mixer starts with 8 channels; the number must match the size of `voiceOnChannel`, which
    // is indexed by channel.
    if (isOpen)
        Mix_AllocateChannels(channelCount);
    else
        Log::info("Playing without sound: {}", SDL_GetError());
}

void Speaker::close() {
    // Chunks are freed while the mixer is still open, not after it has closed or at program exit.
    chunks.clear();
    if (std::exchange(isOpen, false)) Mix_CloseAudio();
}

// Each file is read once, and a length of 0 is remembered as well.
float Speaker::lengthOf(const std::string& clipName) {
    static std::map<std::string, float> lengths;
    const auto [entry, isNew] = lengths.try_emplace(clipName);
    if (isNew) entry->second = readLength(pathOf(clipName));
    return entry->second;
}

int Speaker::start(const std::string& clipName, float volume, bool loop) {
    // Comes before the search for a channel, so the listener hears clips even without a device or
    // when all channels are busy.
    if (currentListener && volume > 0) currentListener(clipName);
    const int channel = isOpen ? Mix_GroupAvailable(-1) : -1;
    if (channel < 0) return 0;
    // A channel keeps the volume of its previous voice, so it is set before playing.
    Mix_Volume(channel, mixerVolume(volume));
    Mix_PlayChannel(channel, chunkFor(clipName), loop ? -1 : 0);
    return voiceOnChannel[channel] = ++lastVoice;
}

void Speaker::setVolume(int voice, float volume) {
    onChannelOf(voice, [volume](int channel) { Mix_Volume(channel, mixerVolume(volume)); });
}

void Speaker::setPaused(int voice, bool paused) {
    onChannelOf(voice, paused ? Mix_Pause : Mix_Resume);
}

void Speaker::stop(int voice) {
    onChannelOf(voice, Mix_HaltChannel);
}

void Speaker::setListener(std::function<void(const std::string&)> listener) {
    currentListener = std::move(listener);
}
