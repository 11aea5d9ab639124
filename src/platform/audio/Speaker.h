#pragma once

#include <functional>
#include <string>

/// The sound device behind the audio sources. Until it is opened, and when there is none, everything is silence.
namespace Speaker {

void open();
void close();

/// In seconds; 0 when there is no such clip.
float lengthOf(const std::string& clipName);

/// Returns the number of the new voice. Once that has ended, operations on its number do nothing.
int start(const std::string& clipName, float volume, bool loop);
void setVolume(int voice, float volume);
void setPaused(int voice, bool paused);
void stop(int voice);

/// Lets a test hear the name of each clip that starts audibly.
void setListener(std::function<void(const std::string& clipName)> listener);

}  // namespace Speaker
