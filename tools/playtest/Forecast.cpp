/*
 * Estimates what a swap is worth by playing it out on a private copy of the board. The swap either
 * merges two special pieces or must make a line; then pieces fall and a few further waves of
 * matches follow, without new pieces coming in from above. Cleared pieces, panel hits and specials
 * made add to one running total, weighted by a confidence that shrinks with each wave. Clearing a
 * special sets it off, so clearing, blasting and firing call one another until nothing is left to
 * set off.
 */
#include "playtest/Forecast.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

namespace {

// What things are worth, in plain pieces.
constexpr float plainPiece = 1;
// Replaces the plain worth while the score is a goal, whereas the worth of a wanted colour is
// added on top.
constexpr float scoringPiece = 2;
constexpr float wantedPiece = 6;
constexpr float obstacleHit = 10;
constexpr float mergePieceMade = 16;
constexpr float mergeCollected = 40;
constexpr float characterCaught = 40;
constexpr float characterPerRow = 6;
constexpr float countdownDefused = 150;  // divided by the moves it has left
constexpr float treasureStep = 14;
constexpr float lineClearerMade = 12;
constexpr float bombMade = 14;
constexpr float colourClearerMade = 40;
constexpr float stirring = 1.5f;
// Applied before each wave, so the three waves count 0.7, 0.49 and 0.343 of what the swap itself
// does.
constexpr float cascadeConfidence = 0.7f;
constexpr int cascadeWaves = 3;

// Reaches past every edge; `clearBox` cuts it down to the board.
constexpr int wholeBoard = 99;
constexpr int mergeColour = 3;
constexpr int mergedColour = 10;
constexpr std::array<Cell, 4> sides{{{1, 0}, {-1, 0}, {0, 1}, {0, -1}}};

Cell operator+(Cell a, Cell b) {
    return {a.x + b.x, a.y + b.y};
}

int distance(Cell a, Cell b) {
    return std::abs(a.x - b.x) + std::abs(a.y - b.y);
}

// Goes column by column, each from the bottom up, an order on which `fall` depends.
std::vector<Cell> cellsOf(const Grid<Tile>& tiles) {
    std::vector<Cell> cells;
    for (int x = 0; x < tiles.width(); ++x)
        for (int y = 0; y < tiles.height(); ++y) cells.push_back({x, y});
    return cells;
}

// These panels are also hit when a neighbouring cell is cleared. The further ones in `isObstacle`
// are hit only in their own cell.
bool isSolid(const Tile& tile) {
    return tile.panel == PanelCode::Frost || tile.panel == PanelCode::Rock || tile.panel == PanelCode::BearInIce;
}

bool isObstacle(const Tile& tile) {
    return isSolid(tile) || tile.panel == PanelCode::Lock || tile.panel == PanelCode::Shaded;
}

bool isOpenFloor(const Tile& tile) {
    return tile.panel == PanelCode::Basic || tile.panel == PanelCode::Shaded || tile.panel == PanelCode::Rescue;
}

bool isLineClearer(int kind) {
    return kind == PieceCode::RowClearer || kind == PieceCode::ColumnClearer;
}

bool isBlaster(int kind) {
    return isLineClearer(kind) || kind == PieceCode::Bomb;
}

int matchColour(const Tile& tile) {
    // A piece may be waiting in a portal, where it is part of no line.
    return isOpenFloor(tile) || tile.panel == PanelCode::Lock ? tile.colour : Tile::none;
}

// The panel and its durability belong to the cell and stay where they are.
void tradePieces(Tile& a, Tile& b) {
    std::swap(a.kind, b.kind);
    std::swap(a.colour, b.colour);
    std::swap(a.countdown, b.countdown);
}

void takePiece(Tile& tile) {
    tile.kind = tile.colour = Tile::none;
}

}  // namespace

std::optional<float> Forecast::worth(const Grid<Tile>& tiles, const Wishes& wishes, Swap swap) {
    for (const Cell cell : {swap.from, swap.to})
        if (!tiles.contains(cell) || tiles[cell].kind == Tile::none || !isOpenFloor(tiles[cell])) return std::nullopt;

    // The forecast spends its own tiles and wishes, so the caller can use the same ones for the
    // next swap.
    Forecast forecast(tiles, wishes);
    for (const Cell cell : cellsOf(tiles)) {
        const Tile& tile = tiles[cell];
        if (isObstacle(tile) || tile.kind == PieceCode::Character || tile.kind == PieceCode::Countdown)
            forecast.targets.push_back(cell);
    }
    // Measured before the pieces trade places, so that a treasure moved by the swap itself counts
    // too.
    const float distanceBefore = forecast.treasureDistance();

    if (!forecast.merge(swap)) {
        tradePieces(forecast.tiles[swap.from], forecast.tiles[swap.to]);
        // Both ends are matched before the test, since `matchAt` also clears: joining the calls
        // with || would skip the second line whenever the first exists.
        const bool lineAtTarget = forecast.matchAt(swap.to);
        const bool lineAtSource = forecast.matchAt(swap.from);
        if (!lineAtTarget && !lineAtSource) return std::nullopt;
    }
    forecast.cascade();
    // A treasure one row nearer adds 14, one column nearer 42; moving away subtracts as much.
    return forecast.total + treasureStep * (distanceBefore - forecast.treasureDistance());
}

bool Forecast::merge(Swap swap) {
    Tile first = tiles[swap.from];
    Tile second = tiles[swap.to];
    // After these two swaps, a ColourClearer or SixLine is in `first` if there is one, and in
    // `second` only if both are such pieces. The tests below rely on this order.
    if (first.kind < second.kind) std::swap(first, second);
    if (second.kind == PieceCode::ColourClearer || second.kind == PieceCode::SixLine) std::swap(first, second);
    // A treasure cannot be used up by a merge, so the swap has to make a line instead.
    if (second.kind == PieceCode::Treasure) return false;

    const bool wave = first.kind == PieceCode::SixLine || second.kind == PieceCode::SixLine ||
                      second.kind == PieceCode::ColourClearer;
    const bool colourClear = first.kind == PieceCode::ColourClearer && second.kind != PieceCode::Character;
    if (!wave && !colourClear && !(isBlaster(first.kind) && isBlaster(second.kind))) return false;

    // Both pieces go before the effect starts, so they neither score nor set themselves off inside
    // it.
    takePiece(tiles[swap.from]);
    takePiece(tiles[swap.to]);
    if (wave) {
        clearBox(swap.to, wholeBoard, wholeBoard);
    } else if (colourClear) {
        mergeWithColourClearer(second);
    } else if (second.kind == PieceCode::Bomb) {
        clearBox(swap.from, 2, 2);
        clearBox(swap.to, 2, 2);
    } else {
        // With a bomb, three rows and three columns go; two line clearers take one row and one
        // column, whichever way each pointed.
        const int spread = first.kind == PieceCode::Bomb ? 1 : 0;
        clearBox(swap.to, wholeBoard, spread);
        clearBox(swap.to, spread, wholeBoard);
    }
    return true;
}

void Forecast::mergeWithColourClearer(Tile partner) {
    for (const Cell cell : cellsOf(tiles)) {
        // Read at the moment of the visit: a piece that an earlier blast has taken no longer has
        // the colour and is passed over.
        if (tiles[cell].colour != partner.colour) continue;
        if (isBlaster(partner.kind) && tiles[cell].kind == PieceCode::Plain) tiles[cell].kind = partner.kind;
        blast(cell);
    }
}

Forecast::Run Forecast::runThrough(Cell root) const {
    Run run;
    const int colour = matchColour(tiles[root]);
    if (colour == Tile::none) return run;
    for (const Cell step : sides) {
        auto& line = step.y == 0 ? run.across : run.upright;
        for (Cell at = root + step; tiles.contains(at) && matchColour(tiles[at]) == colour; at = at + step)
            line.push_back(at);
    }
    // The root is not in the lists, so two others make the shortest line of three. One match to
    // the left and one below make none.
    if (run.across.size() < 2) run.across.clear();
    if (run.upright.size() < 2) run.upright.clear();
    return run;
}

bool Forecast::matchAt(Cell root) {
    const Run run = runThrough(root);
    // Counted without the root: 4 stands for a line of five, which outranks a crossing, and 3 for
    // a line of four.
    const std::size_t longest = std::max(run.across.size(), run.upright.size());
    if (longest == 0) return false;

    if (!upgradeMergePiece(root)) {
        const bool crossing = !run.across.empty() && !run.upright.empty();
        const float special = longest >= 4   ? colourClearerMade
                              : crossing     ? bombMade
                              : longest == 3 ? lineClearerMade
                                             : 0;
        total += confidence * special;
        clear(root);
        // The new special stays in its cell; it is kept out of this forecast's cascade.
        if (special > 0) tiles[root].kind = PieceCode::Plain;
    }
    splash(root);
    for (const auto* line : {&run.across, &run.upright}) {
        // Cells already taken by something set off earlier give nothing more in `clear`, but still
        // splash.
        for (const Cell cell : *line) {
            clear(cell);
            splash(cell);
        }
    }
    return true;
}

// Returns true when the root has been dealt with as a merge piece, so that `matchAt` neither
// clears it nor credits a special.
bool Forecast::upgradeMergePiece(Cell root) {
    Tile& tile = tiles[root];
    if (!wishes.merges || (tile.colour != mergeColour && tile.colour != mergedColour)) return false;
    if (tile.colour == mergedColour) {
        total += confidence * mergeCollected;
        takePiece(tile);
        return true;
    }
    // Three merged pieces must meet, so one made beside the others is worth more.
    float company = 0;
    // Merged pieces 2 and 4 steps away give 0.5 + 0.25, so the new one is worth 16 * 1.75 = 28.
    // The root must not have its new colour yet, or it would count itself at distance 0.
    for (const Cell cell : cellsOf(tiles))
        if (tiles[cell].colour == mergedColour) company += 1.f / static_cast<float>(distance(cell, root));
    total += confidence * mergePieceMade * (1 + company);
    tile.colour = mergedColour;
    return true;
}

void Forecast::cascade() {
    fall();
    const std::vector<Cell> cells = cellsOf(tiles);
    for (int wave = 0; wave < cascadeWaves; ++wave) {
        confidence *= cascadeConfidence;
        bool matched = false;
        // The |= calls `matchAt` for every cell, where || would stop matching after the first
        // success.
        for (const Cell cell : cells) matched |= matchAt(cell);
        if (!matched) return;
        fall();
    }
}

// Straight down and through holes. Diagonal slides are left out, as a player's eye would leave them.
void Forecast::fall() {
    // From the bottom up, one pass is enough: with gaps at heights 0 and 1 and pieces at 2 and 3,
    // the lower gap takes the piece from 2, then the next takes the one from 3.
    for (const Cell cell : cellsOf(tiles)) {
        if (tiles[cell].kind != Tile::none || !isOpenFloor(tiles[cell])) continue;
        for (Cell above{cell.x, cell.y + 1}; tiles.contains(above); ++above.y) {
            if (tiles[above].panel == PanelCode::Hole) continue;
            // Any other closed panel holds back all that lies above it.
            if (!isOpenFloor(tiles[above])) break;
            if (tiles[above].kind == Tile::none) continue;
            tradePieces(tiles[cell], tiles[above]);
            break;
        }
    }
}

void Forecast::clear(Cell cell) {
    Tile& tile = tiles[cell];
    const int kind = tile.kind;
    if (kind == Tile::none) return;
    hitPanel(cell);
    // A treasure stays on the board, though the panel it lies on has been hit.
    if (kind == PieceCode::Treasure) return;
    // The worth is read from the tile, so this must come before the piece is taken.
    total += confidence * (pieceWorth(cell) + stirringWorth(cell));
    // The piece must be gone before it fires: its own blast covers this cell too, and would
    // otherwise set it off again without end.
    takePiece(tile);
    fire(cell, kind);
}

void Forecast::clearBox(Cell centre, int reachX, int reachY) {
    for (int x = std::max(0, centre.x - reachX); x <= std::min(tiles.width() - 1, centre.x + reachX); ++x)
        for (int y = std::max(0, centre.y - reachY); y <= std::min(tiles.height() - 1, centre.y + reachY); ++y)
            blast({x, y});
}

void Forecast::blast(Cell cell) {
    const Tile& tile = tiles[cell];
    if (tile.kind == PieceCode::ColourClearer) return;
    // A blast spends itself on such a panel and leaves the piece, whereas a line through a locked
    // cell also takes the piece.
    if (isSolid(tile) || tile.panel == PanelCode::Lock) {
        hitPanel(cell);
    } else {
        clear(cell);
    }
    splash(cell);
}

void Forecast::fire(Cell cell, int kind) {
    if (kind == PieceCode::RowClearer) clearBox(cell, wholeBoard, 0);
    if (kind == PieceCode::ColumnClearer) clearBox(cell, 0, wholeBoard);
    if (kind == PieceCode::Bomb) clearBox(cell, 1, 1);
    if (kind == PieceCode::SixLine) clearBox(cell, wholeBoard, wholeBoard);
}

void Forecast::splash(Cell cell) {
    for (const Cell step : sides)
        if (tiles.contains(cell + step) && isSolid(tiles[cell + step])) hitPanel(cell + step);
}

void Forecast::hitPanel(Cell cell) {
    Tile& tile = tiles[cell];
    if (!isObstacle(tile)) return;
    total += confidence * obstacleHit;
    // A durability of 0 gives way at the first hit and 2 at the third. After that the cell is no
    // obstacle, and hits earn nothing.
    if (--tile.durability < 0) tile.panel = PanelCode::Basic;
}

float Forecast::pieceWorth(Cell cell) {
    const Tile& tile = tiles[cell];
    float worth = wishes.score ? scoringPiece : plainPiece;
    // Uses up a wish as it counts, so it must run once for each piece cleared: with 2 wanted, the
    // third piece earns no extra. The colour must be a valid index, or `at` throws.
    if (tile.colour != Tile::none && wishes.colours.at(static_cast<std::size_t>(tile.colour))-- > 0)
        worth += wantedPiece;
    if (tile.kind == PieceCode::Character) worth += characterCaught + characterPerRow * static_cast<float>(cell.y);
    // With 5 moves left this adds 30, with 1 left 150; the lower bound avoids dividing by zero.
    if (tile.kind == PieceCode::Countdown) worth += countdownDefused / static_cast<float>(std::max(tile.countdown, 1));
    return worth;
}

// With nothing to hit, a player clears beside or beneath a target, so that other pieces come to lie next to it.
float Forecast::stirringWorth(Cell cell) const {
    float best = 0;
    for (const Cell target : targets) {
        // Height counts only above the target: a cell anywhere beneath it scores the full 1.5, and
        // one a column aside and two rows above scores 1.5 / 4.
        const int apart = std::abs(target.x - cell.x) + std::max(0, cell.y - target.y);
        best = std::max(best, stirring / static_cast<float>(1 + apart));
    }
    return best;
}

float Forecast::treasureDistance() const {
    constexpr int sidewaysCost = 3;
    // Without exits both measurements are 0, so treasures do not affect the worth.
    if (wishes.treasureExits.empty()) return 0;
    int sum = 0;
    for (const Cell cell : cellsOf(tiles)) {
        if (tiles[cell].kind != PieceCode::Treasure) continue;
        int nearest = std::numeric_limits<int>::max();
        // For a treasure at (4, 6), an exit at (3, 0) is 6 + 3 * 1 = 9 away.
        for (const Cell exit : wishes.treasureExits)
            nearest = std::min(nearest, std::abs(cell.y - exit.y) + sidewaysCost * std::abs(cell.x - exit.x));
        sum += nearest;
    }
    return static_cast<float>(sum);
}
