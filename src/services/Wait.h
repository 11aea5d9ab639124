#pragma once

#include <string>

#include "platform/scene/Scenes.h"

/// Leaves the start scene once everything in it has had a moment to set itself up.
class Wait final : public Component {
public:
    static inline std::string NextScene = "MainMenu";

private:
    static constexpr float stayTime = 0.3f;

    void start() override { startRoutine(moveOn()); }

    static Routine moveOn() {
        co_await seconds(stayTime);
        Scenes::loadInBackground(NextScene);
    }
};
