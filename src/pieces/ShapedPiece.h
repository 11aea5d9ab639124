#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "board/PieceDefinition.h"

/// A kind that a shape of matched pieces satisfies: the plain piece, and every special that a match leaves behind.
/// Each kind tests its own shape. What then becomes of the root of the match is the same for all, and is here.
class ShapedPiece : public PieceDefinition {
protected:
    using Runs = std::vector<const BoardList*>;

    static constexpr int shortestLine = 3;

    /// Where the specials differ in how they take the root's place.
    struct Conversion {
        std::string_view logLine = {};
        std::optional<int> colour = {};  ///< Without one the special keeps the colour of the match.
        bool hitsPanel = false;
    };

    /// Those of the runs that, with the root, make a line of at least `length` pieces.
    static Runs linesOf(int length, Runs runs);
    static Runs linesOf(int length, const MatchLines& lines);

    /// On a merge level a match upgrades a fruit at its root, or collects an upgraded one. False for any other root.
    bool mergeFruit(Cell root);
    /// Clears a climbing character at the root, which catches it. False for any other root.
    static bool catchCharacter(Cell root);
    /// Deals with a root that a goal needs; no special is made of it.
    bool spendOnGoal(Cell root) { return mergeFruit(root) || catchCharacter(root); }
    /// Slides the runs onto the root and returns the seconds that takes. During the level end nothing slides.
    static float moveToRootPos(Cell root, const Runs& runs);
    static void convertRoot(Cell root, PieceDefinition& kind, Conversion conversion);
    Routine convertRootAfter(float delay, Cell root, Conversion conversion);

    /// While it is selected the player wants a plain swap, even of two specials.
    static bool isFreeSwitchSelected();
    /// A line clearer, a bomb or a colour clearer: any two of those merge.
    static bool isMergingSpecial(const GamePiece& piece);
    /// Brings two merging pieces together and waits until they have met.
    static Routine meet(Cell posA, Cell posB, bool both);
    /// The same for two pieces that the merge uses up: both go a moment later, and neither fires.
    Routine meetAndSpend(Cell posA, Cell posB);
    /// Swells a piece that is about to burst, and takes it out of the player's reach.
    static void throb(GamePiece& piece);

private:
    void collectFruit(Board& root);
    Routine ZovMerge();
};
