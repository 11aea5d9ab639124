#pragma once

#include <array>
#include <optional>
#include <vector>

#include "board/BoardTypes.h"
#include "board/Grid.h"

/// What a player can see in one cell.
struct Tile {
    static constexpr int none = -1;

    int kind = none;    ///< A `PieceCode`, or none in an empty cell.
    int colour = none;  ///< None for a colourless piece, and for one that has yet to fall in.
    int countdown = 0;
    int panel = PanelCode::Basic;
    int durability = 0;
};

/// What the level still asks for, beyond the obstacles that the board itself shows.
struct Wishes {
    static constexpr std::size_t colourCount = 12;

    std::array<int, colourCount> colours{};  ///< Pieces still to collect, by colour.
    bool score = false;
    bool merges = false;
    std::vector<Cell> treasureExits;
};

struct Swap {
    Cell from;
    Cell to;
};

/// A player's guess at what one swap is worth, on a square board whose pieces fall down.
/// It follows lines, specials and the cascades among the pieces in view; new pieces match nothing.
class Forecast final {
public:
    /// Nothing when the swap would be refused or swapped back.
    static std::optional<float> worth(const Grid<Tile>& tiles, const Wishes& wishes, Swap swap);

private:
    struct Run {
        std::vector<Cell> across, upright;  ///< Without the root; empty when too short to match.
    };

    Forecast(const Grid<Tile>& view, const Wishes& wanted) : tiles(view), wishes(wanted) {}

    bool merge(Swap swap);
    void mergeWithColourClearer(Tile partner);
    Run runThrough(Cell root) const;
    bool matchAt(Cell root);
    bool upgradeMergePiece(Cell root);
    void cascade();
    void fall();

    void clear(Cell cell);
    void clearBox(Cell centre, int reachX, int reachY);
    void blast(Cell cell);
    void fire(Cell cell, int kind);
    void splash(Cell cell);
    void hitPanel(Cell cell);

    float pieceWorth(Cell cell);
    float stirringWorth(Cell cell) const;
    float treasureDistance() const;

    Grid<Tile> tiles;
    Wishes wishes;
    std::vector<Cell> targets;  ///< Obstacles and dangers as they stood before the swap.
    float total = 0;
    float confidence = 1;  ///< Later waves of a cascade count for less: a new piece may get in the way.
};
