#pragma once

#include <vector>

#include "platform/scene/Component.h"

class SpriteRenderer;

/// Shows the treats that the level asks for. Which they are is drawn by lot as the board wakes, so a scene cannot know.
class GoalTreats final : public Component {
public:
    /// One for each colour goal. They keep their size.
    std::vector<Ref<SpriteRenderer>> pictures;

private:
    void start() override;
};
