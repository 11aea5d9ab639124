/*
 * Checks what a new game does to its board before the player's first move: placing chosen
 * boosters, dealing collect targets to colours, breaking up ready-made lines and clearing state
 * left by the previous game. Most tests set statics or level values through the options of start
 * and then inspect the cells and the stock. The booster and drag flags are static, so they outlive
 * a single game manager.
 */
#include <algorithm>
#include <set>

#include "board/GameManager.h"
#include "board/KelmRelay.h"
#include "board/PieceTracker.h"
#include "pieces/SpecialFive.h"
#include "services/StoreManager.h"
#include "support/BoardFixture.h"

namespace {

class BoardSetup : public BoardFixture {
protected:
    // Stocks two of each booster but selects just the first and the third, so the second serves as
    // the control that must be neither placed nor paid for.
    static void chooseBoosters(GameManager&) {
        StoreManager::SET_BOOSTER1(2);
        StoreManager::SET_BOOSTER2(2);
        StoreManager::SET_BOOSTER3(2);
        StoreManager::isBooster1_selected = StoreManager::isBooster3_selected = 1;
    }

    static auto countOf(int code) {
        const auto isKind = [&](const Board& cell) { return cell.pd() == gm().pieceTypes[code]; };
        return std::count_if(gm().board.begin(), gm().board.end(), isKind);
    }
};

TEST_F(BoardSetup, ChosenBoostersArePlacedAndPaidForEvenOnATinyBoard) {
    // The rock leaves two free cells for two selected boosters, so each must find the cell that
    // the other did not take.
    start("R ? ?", {.tune = chooseBoosters});
    EXPECT_EQ(countOf(PieceCode::ColourClearer), 1);
    EXPECT_EQ(countOf(PieceCode::ColumnClearer), 0);
    EXPECT_EQ(countOf(PieceCode::RowClearer), 1);
    EXPECT_EQ(StoreManager::GET_BOOSTER1_SAVED(), 1);
    EXPECT_EQ(StoreManager::GET_BOOSTER2_SAVED(), 2);
    EXPECT_EQ(StoreManager::GET_BOOSTER3_SAVED(), 1);
}

TEST_F(BoardSetup, ABoosterWithoutAFreeCellIsKept) {
    start("R 0G 1b", {.tune = chooseBoosters});
    EXPECT_EQ(countOf(PieceCode::ColourClearer), 0);
    EXPECT_EQ(StoreManager::GET_BOOSTER1_SAVED(), 2);
}

TEST_F(BoardSetup, CollectTargetsLandOnRandomColoursInPlay) {
    start("? ? ?", {.level = {{"activeObj", "4"}}});
    std::set<std::vector<int>> deals;
    for (int i = 0; i < 200; ++i) deals.insert(gm().pushToAry({5, 7}));

    // Four colours are in play, so 5 and 7 can land in 4 * 3 = 12 ways. With 200 deals, failing to
    // see one of them is very unlikely.
    EXPECT_EQ(deals.size(), 4u * 3u);
    const std::vector<int> asked{5, 7, 0, 0};
    for (const auto& deal : deals) {
        EXPECT_EQ(deal.size(), 9u);
        EXPECT_TRUE(std::is_permutation(asked.begin(), asked.end(), deal.begin()));
    }
}

TEST_F(BoardSetup, AStartingLineLosesItsFarPiece) {
    start("0 1 0\n0 1 2\n2 0 0");
    // This completes the left column as three 0s, running from the corner up to the piece
    // remembered below.
    at({0, 0}).piece->slotNum = 0;
    const PiecePtr top = at({0, 2}).piece;
    EXPECT_FALSE(gm().findPrematches({1, 1}));
    EXPECT_TRUE(gm().findPrematches({0, 0}));
    EXPECT_NE(at({0, 2}).piece, top);
}

TEST_F(BoardSetup, NothingIsLeftOverFromTheLastLevel) {
    const auto leaveInMidMove = [](GameManager&) {
        KelmRelay::isStabled = SpecialFive::BoardShouldNotStable = true;
        PieceTracker::isBeingDragged = PieceTracker::EnemyMove = Board::IsShuffling = true;
    };
    // Returns before the board comes to rest, because a settled board would no longer show whether
    // isStabled was reset at the start.
    start("? ? ?", {.tune = leaveInMidMove, .settled = false});
    EXPECT_FALSE(KelmRelay::isStabled);
    EXPECT_FALSE(PieceTracker::isBeingDragged);
    settle();
    EXPECT_FALSE(PieceTracker::EnemyMove);
}

}  // namespace
