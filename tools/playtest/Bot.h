#pragma once

/// A decent player: it makes the swap that promises most for the level's goals, and never buys or uses a power.
/// It sees what a player sees, and acts through the pointer.
namespace Bot {

struct Outcome {
    bool won = false;
    int spare = 0;  ///< The moves or seconds that were left when the level was decided.
};

/// Plays the level, tutorials included, until an offer or a level-end page opens.
/// Throws a `PlaytestFailure` when the game stops making progress, or settles on an untidy board.
Outcome play();

}  // namespace Bot
