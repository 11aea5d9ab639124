/*
 * Turns a wait in seconds into whole frames, rounding up.
 */
#include "platform/GameTime.h"

#include <algorithm>
#include <cmath>

std::int64_t GameTime::framesFor(float seconds) {
    constexpr double roundingSlack = 0.01;  // 0.2f is a hair more than 12 frames
    constexpr double longestWait = 1e12;
    // 0.2f still gives 12 frames, while 0.21f, at about 12.6, gives 13.
    const double frames = std::ceil(static_cast<double>(seconds) * framesPerSecond - roundingSlack);
    // Zero, negative and NaN waits fail the comparison and last one frame; the cap keeps the cast
    // from overflowing.
    return frames > 1 ? static_cast<std::int64_t>(std::min(frames, longestWait)) : 1;
}
