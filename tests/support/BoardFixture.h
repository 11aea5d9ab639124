#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "board/Cell.h"
#include "support/PlatformTest.h"

class Board;
class GameManager;

struct BoardOptions {
    /// Level attributes, over these: six colours, 50 moves and a score goal out of reach. `{{"moves", "1"}}`.
    std::map<std::string, std::string> level;
    /// Runs on the built scene before it wakes: `[](GameManager& gm) { gm.boardType = BoardType::Hexagon; }`.
    std::function<void(GameManager&)> tune;
    /// Off: a board without a move just stays as it is.
    bool shuffles = false;
    /// Off: the level-start pop-up is taken away and play begins at once.
    bool goalPopUp = false;
    /// Off: `start` returns after the first frame, before any line in the drawing has been matched.
    bool settled = true;
};

/// The real game scene, on a board drawn as text: a row to a line from the top, cells apart by spaces.
///
/// A cell is a piece, a panel, or a piece followed by its panel: `2`, `R3`, `0hL`, `?G2`.
///
///     0 to 11   a plain piece of that colour            _   hole
///     ?         any plain piece that makes no line      F   frost          L   lock
///     2h 2v 2b  row clearer, column clearer, bomb       R   rock           G   glass
///     2c 2t5    climber, countdown from 5               I   bear in ice    S   rescue tile
///     * @ $     colour clearer, six-line, treasure      A B portal entrance and exit
///     .         no piece
///
/// A digit after a panel is its strength (1 when left out), or the number of a portal pair. A `?` takes a colour that
/// the drawing does not use, for as long as the level has two such.
class BoardFixture : public PlatformTest {
public:
    void start(std::string_view drawing, const BoardOptions& options = {});

    static GameManager& gm();
    static Board& at(Cell cell);

    /// Both go through the pointer, and return as soon as it has let go.
    static void swipe(Cell from, Cell to);
    static void tapCell(Cell cell);
    /// Steps until the board is at rest. Fails the test when it never is.
    static void settle();
    static bool isSettled();
    /// From now on nothing falls and nothing is refilled, so cleared cells stay `.`. Use `wait`, not `settle`.
    static void holdGravity();

    /// The board in the same notation, with single spaces.
    static std::string text();
    /// Compares the board with a drawing in which `?` stands for any plain piece and `x` for any cell at all:
    /// `EXPECT_TRUE(shows("? . ?"))`.
    static testing::AssertionResult shows(std::string_view drawing);
};
