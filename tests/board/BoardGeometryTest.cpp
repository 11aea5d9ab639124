/*
 * Checks cell positions, neighbour links and distance rings on a board of 4 by 4 cells, first with
 * square cells and then with hexagons. The lists of cells are turned into coordinates by placesOf,
 * which keeps their order, so most checks also fix the order of the results.
 */
#include <vector>

#include "board/GameManager.h"
#include "support/BoardFixture.h"

namespace {

using Cells = std::vector<Cell>;

constexpr const char* fourByFour = R"(
    ? ? ? ?
    ? ? ? ?
    ? ? ? ?
    ? ? ? ?)";

Cells placesOf(const BoardList& list) {
    Cells places;
    for (const Board* cell : list) places.push_back(cell->arrayRef);
    return places;
}

using BoardGeometry = BoardFixture;

TEST_F(BoardGeometry, SquareCellsAreCentredAndLinkedOnFourSides) {
    start(fourByFour);
    // Four columns are centred on 0, so column 0 lies at 0 - 1.5 and column 3 at +1.5 cell sizes.
    EXPECT_EQ(at({0, 0}).localPos, Vec3(-1.5f, -1.5f, 0) * gm().size);
    EXPECT_EQ(at({3, 2}).position, gm().object().position() + Vec3(1.5f, 0.5f, 0) * gm().size);
    EXPECT_EQ(placesOf(at({0, 0}).allNeighbourBoards), (Cells{{0, 1}, {1, 0}}));
    EXPECT_EQ(placesOf(at({2, 1}).getAllBoardInDirection(BoardDirection::Left)), (Cells{{1, 1}, {0, 1}}));
    EXPECT_TRUE(at({2, 1}).getAllBoardInDirection(BoardDirection::TopLeft).empty());
    EXPECT_EQ(at({0, 0}).getBoardFromDirection(BoardDirection::Top, 3), &at({0, 3}));
    // Three up from row 1 would be row 4, past the top row 3.
    EXPECT_EQ(at({0, 1}).getBoardFromDirection(BoardDirection::Top, 3), nullptr);
    // Diagonal cells count as one step, so {1, 1} comes with the first ring.
    EXPECT_EQ(placesOf(gm().getBoardsFromDistance(Cell{0, 0}, 1, 2)),
              (Cells{{0, 1}, {1, 0}, {1, 1}, {0, 2}, {1, 2}, {2, 0}, {2, 1}, {2, 2}}));
}

TEST_F(BoardGeometry, HexagonLinksDistancesAndPositionsAgree) {
    start(fourByFour, {.tune = [](GameManager& gm) { gm.boardType = BoardType::Hexagon; }});
    EXPECT_EQ(placesOf(at({1, 0}).allNeighbourBoards), (Cells{{1, 1}, {2, 0}, {0, 0}}));
    // On this slant the row rises on leaving an even column only: 0, 1, 1, 2.
    EXPECT_EQ(placesOf(at({0, 0}).getAllBoardInDirection(BoardDirection::TopRight)), (Cells{{1, 1}, {2, 1}, {3, 2}}));
    for (const Board& cell : gm().board) {
        const BoardList ring = gm().getBoardsFromDistance(cell, 1);
        // Order is ignored here; passing both ends also catches lists of different length.
        EXPECT_TRUE(std::is_permutation(ring.begin(), ring.end(), cell.allNeighbourBoards.begin(),
                                        cell.allNeighbourBoards.end()));
        for (const Board* next : ring) EXPECT_NEAR(glm::distance(cell.position, next->position), gm().size, 0.01f);
    }
}

}  // namespace
