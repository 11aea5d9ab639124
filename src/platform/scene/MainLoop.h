#pragma once

#include <functional>

/// One step of the game, the same in the window, in the playtest tool and in the tests.
class MainLoop final {
public:
    /// Posted work, input, starts, updates, delayed calls, routines, tweens; then destruction and the scene change;
    /// then the preferences are saved.
    static void step();

    /// Runs `work` at the start of the next step. The only operation of the platform that any thread may call.
    static void post(std::function<void()> work);

    /// Asks the app to close after this step.
    static void quit();
    static bool wantsToQuit();

    /// Destroys every object, kept ones included, and sets the game time back to 0.
    static void shutDown();
};
