#pragma once

#include <vector>

#include "platform/scene/Template.h"

class GameManager;
class WinningConditions;

/// One thing that the level asks the player to collect or clear, as the goal panel and the goal pop-up show it.
struct Goal {
    enum class Kind { Colour, Rock, Lock, Frost, Bear, Glass, Treasure, Merge, Character };

    Kind kind;
    int count;
    Template panelIcon, popUpIcon;
    int colour = 0;

    /// The goals of the level being played, in the order of their kinds.
    static std::vector<Goal> listFor(const WinningConditions& tracker, const GameManager& board);

    /// A copy of a piece's or a panel's look that is only a picture, with its longer side `size` units long.
    static SceneObject& makeIcon(const Template& look, SceneObject& parent, float size);
};
