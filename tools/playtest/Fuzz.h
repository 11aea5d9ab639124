#pragma once

#include <cstdint>
#include <string>

class Monkey;
class Rubbish;
class Sandbox;

/// Runs so many rounds against one target, each in a process of its own; round n has the seed + n. A round fails on a
/// crash, a hang, a logged error other than the refusal of its input, and a game that the player cannot go on with.
/// Worth most in the sanitizers' build.
void fuzz(const std::string& target, std::uint64_t seed, int rounds);

/// What a round has to work with.
struct FuzzRound {
    Sandbox& sandbox;
    Monkey& monkey;
    Rubbish& rubbish;

    /// Launches the game and goes through the map's pages, a spin of the wheel, a level and its end.
    void visitGame();
};

// The targets. Each answers how many damaged inputs it has tried.

/// Warps every level of a cached level file, reads them all, and plays some of those that are accepted.
int fuzzLevels(FuzzRound round);
/// Stores wrong types, extremes and rubbish under the saved keys.
int fuzzValues(FuzzRound round);
/// Damages the bytes of the store's files.
int fuzzStore(FuzzRound round);
/// Sends the account service warped requests; those that it refuses must change nothing.
int fuzzRequests(FuzzRound round);
/// Warps the backend's answers; none may cost the player any progress.
int fuzzAnswers(FuzzRound round);
