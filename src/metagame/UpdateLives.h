#pragma once

#include <vector>

#include "platform/scene/Component.h"

/// A scene's display of the lives and of the wait for the next one. Waking, it sets the lives timer going.
class UpdateLives final : public Component {
public:
    /// Objects that carry a label.
    std::vector<Ref<SceneObject>> TimerTexts, LivesTexts;
    /// The lives texts keep saying "Full" rather than go back to the number.
    bool isGUIText = false;
    /// Optional: objects that are shown only at those times.
    Ref<SceneObject> whileLivesAreFull, whileLivesAreMissing;

private:
    void wake() override;
    void onEnable() override;
    void onDisable() override;
    void showLives(int lives);
    void showTimeLeft(int totalSeconds);
};
