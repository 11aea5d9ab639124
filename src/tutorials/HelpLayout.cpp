/*
 * Draws a random starting position on a grid of five columns by four rows. In each layout kinds
 * and cells run in the same order, slider is the index of the piece that will move, and target is
 * the cell it moves to. For lines and crossings the target is the gap in the shape; for a pair it
 * is the other piece's cell. Only pairs with the colour clearer get scattered pieces as well.
 */
#include "tutorials/HelpLayout.h"

#include <algorithm>
#include <cstdlib>

#include "board/BoardTypes.h"
#include "platform/Random.h"

namespace {

constexpr int columns = 5, rows = 4;
constexpr int middleColumn = 2;
constexpr std::size_t scatteredCount = 3;

std::vector<int> plain(std::size_t count) {
    return std::vector<int>(count, PieceCode::Plain);
}

// Only an inner piece can complete a line of four, and only the middle one a line of five.
std::size_t drawSlider(int length) {
    if (length == 5) return 2;
    // The upper bound is not drawn: a line of three gives 0, 1 or 2, a line of four 1 or 2.
    return Random::range(length == 4 ? 1 : 0, 3);
}

HelpLayout line(std::vector<int> kinds, Cell first, Cell step, Cell aside) {
    HelpLayout layout{.kinds = std::move(kinds)};
    const int length = static_cast<int>(layout.kinds.size());
    for (int i = 0; i < length; ++i) layout.cells.push_back({first.x + i * step.x, first.y + i * step.y});

    // The line is laid out whole, and then one piece is pushed out of it. Three cells from (1,0)
    // to (3,0) with slider 1 and aside (0,1) leave the target at (2,0) and the piece waiting at
    // (2,1).
    layout.slider = drawSlider(length);
    layout.target = layout.cells[layout.slider];
    layout.cells[layout.slider] = {layout.target.x + aside.x, layout.target.y + aside.y};
    return layout;
}

HelpLayout row(std::vector<int> kinds) {
    const int y = Random::range(0, rows);
    const int x = Random::range(0, columns - static_cast<int>(kinds.size()));
    // The slider waits one row above, or one below when the line is in the top row: for y = 3 it
    // starts in row 2.
    return line(std::move(kinds), {x, y}, {1, 0}, {0, y + 1 < rows ? 1 : -1});
}

HelpLayout column(std::vector<int> kinds) {
    // Four pieces fill all four rows, so the line has to begin at row 0; the slider waits in
    // column 1.
    return line(std::move(kinds), {0, 0}, {0, 1}, {1, 0});
}

/// A stem of two that points up or down, and a bar across its end.
HelpLayout crossing(HelpOf shape) {
    const bool upward = Random::range(0, 2) == 0;
    const int foot = upward ? 0 : rows - 1;
    const int step = upward ? 1 : -1;
    // Pointing up, the stem is in rows 0 and 1 and the bar in row 2; pointing down, rows 3 and 2
    // and the bar in row 1. Either way one row is left beyond the bar, where the slider of a T
    // waits.
    const int bar = foot + 2 * step;
    const bool isT = shape == HelpOf::T_SHAPE;
    // The third piece is the slider. Pointing up, a T has it drop from (2,3) to (2,2) between
    // (1,2) and (3,2), while an L has it come from (1,2) to (2,2) beside (3,2) and (4,2).
    return {.kinds = plain(5),
            .cells = {{middleColumn, foot},
                      {middleColumn, foot + step},
                      isT ? Cell{middleColumn, bar + step} : Cell{middleColumn - 1, bar},
                      {isT ? middleColumn - 1 : middleColumn + 2, bar},
                      {middleColumn + 1, bar}},
            .slider = 2,
            .target = {middleColumn, bar}};
}

void scatter(HelpLayout& layout) {
    std::vector<Cell> taken = layout.cells;
    // The loop can always finish: the pair and its neighbours take 8 of the 20 cells and each
    // scattered piece at most 5 more, which leaves 2 or more for the third. A smaller grid or a
    // higher scatteredCount needs this sum done again.
    while (layout.scattered.size() < scatteredCount) {
        const Cell cell{Random::range(0, columns), Random::range(0, rows)};
        const auto touches = [cell](Cell other) {
            // True for the same cell and for the four beside it. Diagonal neighbours add up to 2
            // and are allowed.
            return std::abs(cell.x - other.x) + std::abs(cell.y - other.y) <= 1;
        };
        if (std::any_of(taken.begin(), taken.end(), touches)) continue;
        taken.push_back(cell);
        layout.scattered.push_back(cell);
    }
}

HelpLayout pair(int leftKind, int rightKind) {
    // Gives row 1 or 2, so the three rows that a merge with a bomb sweeps are all on the grid.
    const int y = Random::range(1, rows - 1);
    HelpLayout layout{.kinds = {leftKind, rightKind}, .cells = {{middleColumn, y}, {middleColumn + 1, y}}};
    layout.slider = Random::range(0, 2);
    // The slider moves onto the other piece: with slider 0 the target is the right-hand cell.
    layout.target = layout.cells[1 - layout.slider];
    if (rightKind == PieceCode::ColourClearer) scatter(layout);
    return layout;
}

}  // namespace

HelpLayout HelpLayout::draw(HelpOf kind) {
    using Code = PieceCode;
    switch (kind) {
        case HelpOf::THREE_MATCH: return row(plain(3));
        // The line lies across the power it makes: effectRoutine shows a row clearer for this
        // column and a column clearer for the row below.
        case HelpOf::HORIZONTAL: return column(plain(4));
        case HelpOf::VERTICAL: return row(plain(4));
        // The special has to come last, where effectRoutine and destroyEffectPowerUse look for it.
        case HelpOf::HORIZONTAL_USE: return row({Code::Plain, Code::Plain, Code::RowClearer});
        case HelpOf::VERTICAL_USE: return row({Code::Plain, Code::Plain, Code::ColumnClearer});
        case HelpOf::T_SHAPE:
        case HelpOf::L_SHAPE: return crossing(kind);
        case HelpOf::TORL_USE: return row({Code::Plain, Code::Plain, Code::Bomb});
        case HelpOf::FIVEPOWER: return row(plain(5));
        case HelpOf::FIVEPOWER_USE: return pair(Code::Plain, Code::ColourClearer);
        case HelpOf::HORIZ_VERT_MERGE: return pair(Code::RowClearer, Code::ColumnClearer);
        case HelpOf::HORIZ_T_MERGE: return pair(Code::RowClearer, Code::Bomb);
        case HelpOf::VERT_T_MERGE: return pair(Code::ColumnClearer, Code::Bomb);
        case HelpOf::FIVE_H_MERGE: return pair(Code::RowClearer, Code::ColourClearer);
        case HelpOf::FIVE_V_MERGE: return pair(Code::ColumnClearer, Code::ColourClearer);
        case HelpOf::FIVE_T_MERGE: return pair(Code::Bomb, Code::ColourClearer);
    }
    // A kind without a case gives no cells, and InstantiateHelp then builds nothing.
    return {};
}
