/*
 * While the pointer is held, each frame's movement becomes the scroll step; after the release the
 * last step shrinks frame by frame until it is cut to zero.
 */
#include "metagame/DragGlide.h"

#include <cmath>

#include "platform/input/Input.h"

namespace {
constexpr float unitsPerPixel = 0.013f;
constexpr float decay = 0.95f;
constexpr float longestTapStep = 0.05f;
// Below this the glide is over; creeping on would redraw the whole screen for nothing.
constexpr float shortestStep = 0.0005f;
}  // namespace

float DragGlide::advance(float pointer) {
    if (Input::pointerPressed()) {
        onpress = true;
        inity = pointer;
    }
    if (Input::pointerReleased() || !Input::pointerHeld()) onpress = false;

    if (onpress) {
        // The travel is measured from the previous frame, so `inity` has to follow the pointer;
        // 100 pixels give 1.3 units.
        offset = (pointer - inity) * unitsPerPixel;
        inity = pointer;
    } else {
        offset = std::abs(offset) < shortestStep ? 0 : offset * decay;
    }
    return offset;
}

void DragGlide::stop() {
    onpress = false;
    offset = 0;
}

bool DragGlide::isDragging() const {
    return std::abs(offset) > longestTapStep;
}
