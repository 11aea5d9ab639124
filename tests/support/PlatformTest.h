#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Math.h"
#include "platform/scene/Scenes.h"
#include "playtest/Sandbox.h"

/// A running platform without a window: an empty scene, an empty store in memory, a private data folder, a fixed seed
/// and a wall clock that follows game time. An error in the log fails the test unless `takeError` claims it.
class PlatformTest : public testing::Test {
public:
    PlatformTest();
    ~PlatformTest() override;

    /// Makes a scene of whatever `build` adds and loads it, which takes one frame.
    static void loadScene(std::function<void(SceneObject& root)> build);
    /// Defines the game's real scenes and runs the start scene until the main menu is there.
    static void startGame();

    static void step(int frames = 1);
    static void wait(float seconds);
    /// Steps until the condition holds; false when it still does not after `limit` seconds.
    [[nodiscard]] static bool waitUntil(const std::function<bool()>& condition, float limit = 30);

    /// Waits until the pointer can reach the object of that name and taps it. Fails the test when it never can.
    static void tap(std::string_view name);
    /// Presses at one screen point, slides to the other and lets go.
    static void drag(Vec2 from, Vec2 to);
    static void moveClock(double seconds);

    /// Whether an error holding that text has been logged. Such errors no longer fail the test.
    bool takeError(std::string_view text);
    /// Whether a line of any level holding that text has been logged.
    bool wasLogged(std::string_view text) const;

    /// The names of the clips that have started, in order.
    std::vector<std::string> sounds;

private:
    std::unique_ptr<Sandbox> sandbox_ = std::make_unique<Sandbox>();
    std::vector<std::string> lines_;
    std::vector<std::string> errors_;
};
