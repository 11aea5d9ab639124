// Measures the sounds that the build has rendered from the scores.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <set>
#include <span>
#include <vector>

#include "platform/Resources.h"
#include "platform/audio/AudioSource.h"

namespace {

/// Left and right in turn.
using Samples = std::span<const std::int16_t>;

// A moment takes two neighbouring entries, so the next value of the same side is two places on.
constexpr int channels = 2;
// The size of the lowest 16-bit sample, which brings results into the range 0 to 1.
constexpr double fullScale = 32768;
// File names without their ending. These must loop, and any other sound is held to the rules for
// short effects.
const std::set<std::string> tunes{"menu", "map", "level-dough", "level-whisk", "level-sprinkles", "level-complete"};

// Cuts to whole moments before doubling, so the result is even and a slice does not begin on the
// right channel. For example, 1102.5 moments give 2204 entries and not 2205.
std::size_t samplesIn(double seconds) {
    return static_cast<std::size_t>(seconds * AudioSource::samplesPerSecond) * channels;
}

std::vector<std::int16_t> read(const std::string& name) {
    // The samples are taken to begin right after a plain 44-byte WAV header and are copied as they
    // stand, so further chunks in a file would be read as sound. A file with a header alone makes
    // `at` throw.
    constexpr std::size_t headerBytes = 44;
    const std::string file = Resources::text("sound/" + name + ".wav").value();
    std::vector<std::int16_t> samples((file.size() - headerBytes) / sizeof(std::int16_t));
    std::memcpy(samples.data(), &file.at(headerBytes), samples.size() * sizeof(std::int16_t));
    return samples;
}

double peak(Samples sound) {
    int highest = 0;
    // As an int, -32768 has a positive counterpart. In 16 bits it has none.
    for (const int sample : sound) highest = std::max(highest, std::abs(sample));
    return highest / fullScale;
}

// Needs at least one sample, since it divides by their number.
double rms(Samples sound) {
    double sum = 0;
    for (const double sample : sound) sum += sample * sample;
    return std::sqrt(sum / static_cast<double>(sound.size())) / fullScale;
}

int largestStep(Samples sound) {
    int largest = 0;
    // Compares left with left and right with right, as the difference between the sides is not a
    // step in time.
    for (std::size_t i = channels; i < sound.size(); ++i)
        largest = std::max(largest, std::abs(sound[i] - sound[i - channels]));
    return largest;
}

void expectASeamlessTune(Samples sound) {
    EXPECT_GE(sound.size(), samplesIn(45));
    EXPECT_NEAR(rms(sound), 0.06, 0.015) << "not as loud as the other tunes";
    EXPECT_GT(rms(sound.last(samplesIn(0.1))), 0.004) << "a gap before the loop";
    // Goes from the last left sample to the first one, as the loop does. The jump may be half as
    // large again as the largest step just before it: with steps of up to 400, a jump of 600
    // passes.
    const int stepAtTheSeam = std::abs(sound.front() - sound.last(channels).front());
    EXPECT_LE(stepAtTheSeam, 1.5 * largestStep(sound.last(samplesIn(0.025)))) << "a click at the loop";
}

void expectAShortEffect(Samples sound) {
    EXPECT_LT(sound.size(), samplesIn(4));
    EXPECT_LT(peak(sound.last(samplesIn(0.003))), 0.005) << "cut off";
}

TEST(Scores, EverySoundIsPromptAndUnclippedAndTheTunesLoop) {
    std::size_t tunesFound = 0;
    for (const auto& file : std::filesystem::directory_iterator(Resources::path("sound"))) {
        const std::string name = file.path().stem();
        SCOPED_TRACE(name);
        const std::vector<std::int16_t> sound = read(name);
        // Stops here if the sound is shorter than the slice taken below, as a span must not be cut
        // beyond its end.
        ASSERT_GT(sound.size(), samplesIn(0.03));
        const double highest = peak(sound);
        EXPECT_GT(highest, 0.05) << "too quiet";
        EXPECT_LT(highest, 0.9) << "clipped";
        EXPECT_GT(peak(Samples(sound).first(samplesIn(0.03))), 0.004) << "silence in front";

        if (tunes.contains(name)) {
            ++tunesFound;
            expectASeamlessTune(sound);
        } else {
            expectAShortEffect(sound);
        }
    }
    // Catches a tune that has no file, which the loop over the folder cannot notice.
    EXPECT_EQ(tunesFound, tunes.size());
}

}  // namespace
