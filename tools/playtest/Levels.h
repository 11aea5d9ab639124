#pragma once

#include <limits>
#include <string>

struct SandboxOptions;

struct LevelsOptions {
    int first = 1;
    int last = std::numeric_limits<int>::max();  ///< Challenge k is level 999 + k.
    int tries = 20;
    /// For tuning: adds the shuffles in all, a try's mean length, the wins' scores and what they had to spare.
    bool details = false;
};

/// Lets the bot play each level afresh, try n with the sandbox's seed + n, and prints a JSON line for each level.
/// A try that hangs, crashes or logs an error counts as stuck, and fails the run once all are played.
/// Of a data folder only the level file is used.
void playLevels(const SandboxOptions& sandbox, const LevelsOptions& options);

/// Plays every level once, on its seed from the file (a level and a seed on each line). Fails unless all are won.
void replayWins(const SandboxOptions& sandbox, const std::string& path);
/// Writes that file, with the first seed on which the bot wins each level.
void recordWins(const SandboxOptions& sandbox, const std::string& path);

/// Goes from the launch of the game into a level, as its target board would, without the walk over the map.
void launchIntoLevel(int number);
/// The same from any scene of a game that is already running.
void enterLevel(int number);
