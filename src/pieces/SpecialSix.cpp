#include "pieces/SpecialSix.h"

#include "pieces/SpecialFive.h"
#include "pieces/Sweeps.h"
#include "platform/Log.h"

namespace {

constexpr int lineLength = 6;
constexpr int wavePoints = 50;

}  // namespace

bool SpecialSix::matchConditions(Cell root, const MatchLines& lines) {
    if (linesOf(lineLength, lines).empty()) return false;
    if (mergeFruit(root))
        Log::info("coming to special six ...");
    else if (!catchCharacter(root))
        convertRoot(root, *SpecialFive::mee, {.colour = 0, .hitsPanel = true});
    return true;
}

bool SpecialSix::performPower(Cell arrayRef) {
    doPower6Match(arrayRef);
    return false;
}

void SpecialSix::doPower6Match(Cell pos) {
    destroyInRings(pos, wavePoints);
}

bool SpecialSix::powerMatched(Cell posA, Cell posB, bool execute, PieceDefinition& /*thisPd*/,
                              PieceDefinition& otherPd) {
    if (!otherPd.isDestructible) return false;
    if (execute) startRoutine(doPower6Merge(posA, posB));
    return true;
}

// The wave starts where the player dragged to. A six-line piece that the player dragged onto has been swapped out of
// that cell into the wave's way: the wave sets it off, and it sends a second wave from where it stands.
Routine SpecialSix::doPower6Merge(Cell from, Cell to) {
    co_await meet(from, to, /*both=*/false);
    doPower6Match(to);
}
