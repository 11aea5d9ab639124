#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/Math.h"
#include "platform/render/Screen.h"

/// What ends a playtest: the game did not do what was asked of it.
class PlaytestFailure final : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct SandboxOptions {
    /// Empty: a folder of its own that is removed afterwards, and preferences that stay in memory.
    std::string dataFolder;
    std::uint64_t seed = 1;
    glm::ivec2 windowSize{Screen::referenceWidth, Screen::referenceHeight};
};

/// The platform without a window: a data folder, a seed, and a wall clock that follows game time.
/// One at a time. Each starts the game's statics afresh, so that games may follow one another in a process.
class Sandbox final {
public:
    explicit Sandbox(const SandboxOptions& options = {});
    ~Sandbox();
    Sandbox(const Sandbox&) = delete;
    Sandbox& operator=(const Sandbox&) = delete;

    /// Starts the real game at its first scene.
    static void launchGame();
    static void moveClock(double seconds);

    /// Throws a `PlaytestFailure` when an error has been logged since the last call.
    void checkLog();
    /// For a run that provokes errors: those that contain the text no longer count.
    void excuseErrors(std::string text) { excused_.push_back(std::move(text)); }

private:
    std::string ownFolder_;
    std::vector<std::string> errors_;
    std::vector<std::string> excused_;
};
