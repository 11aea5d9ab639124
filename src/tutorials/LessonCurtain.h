#pragma once

#include "board/GameManager.h"
#include "platform/GameTime.h"
#include "platform/scene/SceneObject.h"
#include "platform/tween/Tween.h"

/// The first guided step is set up as the level opens. This keeps it unseen until the goal pop-up and the help pages,
/// which both pause the game, have had their turn.
class LessonCurtain final : public Component {
    /// Longer than the gap between the pop-up and the first help page.
    static constexpr float quietTime = 0.55f;
    static constexpr float fadeTime = 0.2f;

    void start() override { startRoutine(lift()); }

    Routine lift() {
        object().opacity = 0;
        for (float quiet = 0; quiet < quietTime; quiet = GameManager::gamePaused ? 0 : quiet + GameTime::frameTime)
            co_await nextFrame();
        Tween::fadeTo(object(), 1, {.time = fadeTime});
    }
};
