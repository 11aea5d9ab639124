#pragma once

#include <cstdint>

/// The game's own time: a count of fixed steps, whatever the display and the wall clock do.
class GameTime final {
public:
    static constexpr int framesPerSecond = 60;
    static constexpr float frameTime = 1.f / framesPerSecond;

    static std::int64_t frame() { return frame_; }
    /// Seconds since the app started.
    static double now() { return static_cast<double>(frame_) / framesPerSecond; }
    /// The frames that a wait of so many seconds lasts; at least one.
    static std::int64_t framesFor(float seconds);

private:
    friend class MainLoop;
    static inline std::int64_t frame_ = 0;
};
