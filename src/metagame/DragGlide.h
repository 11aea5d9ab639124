#pragma once

/// Turns the pointer's movement along one axis into a scroll step per frame, which glides on after the release.
class DragGlide final {
public:
    /// Call once a frame with the pointer's place on the axis. Returns the step in world units.
    float advance(float pointer);
    /// Forgets the press and the glide. A release that nobody watches would otherwise leave the pointer "held".
    void stop();
    /// The last step was too long for the press to count as a tap.
    bool isDragging() const;

private:
    bool onpress = false;
    float inity = 0;
    float offset = 0.0023f;
};
