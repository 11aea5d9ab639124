// The rules of docs/levels.md, held against the built-in level file.
#include <gmock/gmock.h>

#include <algorithm>
#include <functional>
#include <map>

#include "board/BoardTypes.h"
#include "board/Grid.h"
#include "board/LevelReader.h"
#include "platform/Resources.h"
#include "platform/storage/Xml.h"

namespace {

// These two counts must equal the ones in the level file, so adding levels there means changing
// them here too.
constexpr int mapLevels = 120;
constexpr int challenges = 20;
// Challenge numbers start here, so the 20 challenges are levels 1000 to 1019.
constexpr int firstChallenge = 1000;

// The digits of one cell from three of the level's lists. Colours are not kept, since no rule here
// looks at them.
struct Square {
    int panel, strength, piece;
};

// One level as the reader delivers it, with the board turned into a grid so that the rules can ask
// about cells and not about positions in a digit list.
struct Level {
    int number;
    LevelVO record;
    Grid<Square> board;
    int background;
    bool isRescue;

    bool isChallenge() const { return number >= firstChallenge; }
    bool hasPanel(int code) const { return std::ranges::count(board, code, &Square::panel) > 0; }
    bool hasPiece(int code) const { return std::ranges::count(board, code, &Square::piece) > 0; }

    std::vector<Cell> cellsWith(int panel) const {
        std::vector<Cell> cells;
        for (int x = 0; x < board.width(); ++x)
            for (int y = 0; y < board.height(); ++y)
                if (board[{x, y}].panel == panel) cells.push_back({x, y});
        return cells;
    }
};

// The width and height are taken after readBoard, once the reader has gone through the rows.
// Digits beyond the board size count as a failure here, although the game itself merely ignores
// them with a notice.
Level readLevel(const XmlElement& file, int number) {
    LevelReader reader(file, {});
    reader.getMyLevelDataByIndex(number);
    reader.readBoard();
    EXPECT_FALSE(reader.hasUnevenDigits);

    const int width = reader.record.bwidth, height = reader.record.bheight;
    const auto square = [&](Cell at) {
        // The file lists rows from the top, while y counts from the bottom. On a board 4 wide and
        // 3 high, cell {1, 0} is digit (3 - 1 - 0) * 4 + 1 = 9.
        const auto digit = [&](int list) { return reader.rows[list][(height - 1 - at.y) * width + at.x]; };
        return Square{digit(RowList::Panels), digit(RowList::Strengths), digit(RowList::Pieces)};
    };
    return {number, reader.record, Grid<Square>(width, height, square), reader.background, reader.isRescue};
}

/// In the order of play, the challenges last.
void forEachLevel(const std::function<void(const Level&)>& check) {
    const XmlElement file = XmlElement::parse(Resources::text("levels/chocodata.xml").value()).value();
    ASSERT_EQ(file.child("totallevels")->attribute("count"), std::to_string(mapLevels));
    ASSERT_EQ(file.child("totallevels")->attribute("dccount"), std::to_string(challenges));
    for (int index = 0; index < mapLevels + challenges; ++index) {
        // Index 119 is level 120, index 120 is challenge 1000 and index 139 is challenge 1019.
        const int number = index < mapLevels ? index + 1 : firstChallenge + index - mapLevels;
        SCOPED_TRACE("level " + std::to_string(number));
        check(readLevel(file, number));
    }
}

// An entrance and its exit belong together by having the same strength. The result may hold none
// or several, so callers that need exactly one have to check.
std::vector<Cell> exitsOf(const Level& level, Cell entrance) {
    std::vector<Cell> exits = level.cellsWith(PanelCode::PortalOut);
    std::erase_if(exits, [&](Cell exit) { return level.board[exit].strength != level.board[entrance].strength; });
    return exits;
}

/// Where a piece comes to rest once every obstacle is gone; nothing when portals send it round in a circle.
std::optional<Cell> restingPlace(const Level& level, Cell start) {
    // The last cell that can hold a piece is remembered apart from the current position, as the
    // fall may end below it in holes.
    Cell rest = start;
    Cell at = start;
    for (int steps = 0; at.y >= 0; --at.y) {
        // A fall that does not repeat itself cannot visit more cells than the board has, so a
        // higher count means a circle.
        if (++steps > level.board.width() * level.board.height()) return std::nullopt;
        // An exit stops a piece that falls onto it from above, but not one that starts there. This
        // must come before the jump below, or a piece would be stopped by the very exit it has
        // just come out of.
        if (level.board[at].panel == PanelCode::PortalOut && at != start) break;
        // The fall goes on below the exit. With an entrance at {0, 2} and its exit at {3, 3}, a
        // piece from {0, 4} continues at {3, 2} and can end at {3, 0}. An entrance without an exit
        // makes at(0) throw.
        if (level.board[at].panel == PanelCode::PortalIn) at = exitsOf(level, at).at(0);
        if (level.board[at].panel != PanelCode::Hole) rest = at;
    }
    return rest;
}

bool isObstacle(const Square& square) {
    return square.panel == PanelCode::Frost || square.panel == PanelCode::Lock || square.panel == PanelCode::Rock ||
           square.panel == PanelCode::BearInIce;
}

/// The cells of a column that new pieces reach from the top without passing an obstacle.
int openDepth(const Level& level, int x) {
    int depth = 0;
    for (int y = level.board.height() - 1; y >= 0; --y) {
        const Square& square = level.board[{x, y}];
        if (isObstacle(square) || square.panel == PanelCode::PortalIn || square.panel == PanelCode::PortalOut) break;
        // Holes let pieces through but are not places to rest, so they add nothing. From the top,
        // a hole, two basic panels and a rock give a depth of 2.
        depth += square.panel != PanelCode::Hole;
    }
    return depth;
}

TEST(LevelDesign, GoalsFitTheGoalPanelAndCanBeMet) {
    forEachLevel([](const Level& level) {
        const LevelVO& record = level.record;
        const int colourGoals = static_cast<int>(record.collectTargets.size());
        int goals = colourGoals;
        // Each of these kinds takes one place on the goal panel however high its count is, whereas
        // each collect target takes a place of its own.
        for (const int count : {record.rockCount, record.lockCount, record.FrozenCount, record.BearCount,
                                record.ShaddedpanelCount, record.treasuresCount, record.mergeCount, record.CharCount})
            goals += count > 0;
        EXPECT_LE(goals, 5);
        EXPECT_TRUE(goals > 0 || record.score > 0);
        EXPECT_GT(record.starsScoreNumber, 0);
        // Each collect target needs a colour to stand for, so there cannot be more targets than
        // colours in play.
        EXPECT_LE(colourGoals, record.activeCandyNums);
        EXPECT_TRUE(!level.isRescue || colourGoals > 0);
        EXPECT_EQ(record.treasuresCount > 0, record.treasuresonStage > 0);
        EXPECT_EQ(record.CharCount > 0, level.hasPiece(PieceCode::Character)) << "only a catch brings the next mouse";
        EXPECT_FALSE(record.CharCount > 0 && level.hasPiece(PieceCode::Countdown))
            << "one race against the moves is enough";
        EXPECT_TRUE(record.mergeCount == 0 || record.activeCandyNums >= 4) << "the cherry is the fourth colour";
        // Timed levels are exempt from the limit, because their moves may be left empty and then
        // read as 200.
        EXPECT_TRUE(record.timebase > 0 || record.moves <= 40);
    });
}

TEST(LevelDesign, NewPiecesAlwaysFindAWayIn) {
    forEachLevel([](const Level& level) {
        int openColumns = 0;
        // Depth is measured with all obstacles still in place, so at least three columns must take
        // in new pieces from the very first move.
        for (int x = 0; x < level.board.width(); ++x) openColumns += openDepth(level, x) >= 3;
        EXPECT_GE(openColumns, 3);
    });
}

TEST(LevelDesign, PortalsComeInPairsAndLeadSomewhere) {
    forEachLevel([](const Level& level) {
        const std::vector<Cell> entrances = level.cellsWith(PanelCode::PortalIn);
        EXPECT_EQ(entrances.size(), level.cellsWith(PanelCode::PortalOut).size());
        for (const Cell entrance : entrances) {
            // Stops this level's check when the pairing is broken, since the lines below rely on
            // there being an exit. The remaining levels are still checked.
            ASSERT_EQ(exitsOf(level, entrance).size(), 1u);
            EXPECT_GT(exitsOf(level, entrance).front().y, 0);
            EXPECT_TRUE(restingPlace(level, entrance)) << "the portals form a circle";
        }
    });
}

TEST(LevelDesign, EveryTreasureHasAWayDown) {
    forEachLevel([](const Level& level) {
        if (level.record.treasuresCount == 0) return;
        // A treasure can be swapped or slide into any cell, so every cell must drain to the bottom row.
        for (int x = 0; x < level.board.width(); ++x) {
            for (int y = 0; y < level.board.height(); ++y) {
                if (level.board[{x, y}].panel == PanelCode::Hole) continue;
                // A circle of portals gives no resting place, and value() then throws instead of
                // letting the level pass.
                EXPECT_EQ(restingPlace(level, {x, y}).value().y, 0) << "from cell " << x << ' ' << y;
            }
        }
        for (const Cell entrance : level.cellsWith(PanelCode::PortalIn))
            EXPECT_GT(entrance.y, 0) << "the entrance would be marked as a goal cell";
    });
}

TEST(LevelDesign, EachThingIsTaughtFirstAndComesBack) {
    using Shows = std::function<bool(const Level&)>;
    // Both helpers copy the code into the predicate they return, because it is called long after
    // the helper has finished.
    const auto panel = [](int code) -> Shows { return [code](const Level& level) { return level.hasPanel(code); }; };
    const auto piece = [](int code) -> Shows { return [code](const Level& level) { return level.hasPiece(code); }; };
    const auto isLayered = [](const Square& square) {
        return (isObstacle(square) || square.panel == PanelCode::Shaded) && square.strength > 1;
    };
    // Maps the number of the teaching level to a test for the thing taught. Introducing something
    // earlier on the map, or moving its lesson, requires a change here.
    const std::map<int, Shows> lessons{
        {7, [](const Level& level) { return level.record.treasuresCount > 0; }},
        {10, panel(PanelCode::Shaded)},
        {13, panel(PanelCode::Rock)},
        {16, [&](const Level& level) { return std::ranges::any_of(level.board, isLayered); }},
        {18, panel(PanelCode::Lock)},
        {21, [](const Level& level) { return level.record.timebase > 0; }},
        {24, [](const Level& level) { return level.record.mergeCount > 0; }},
        {27, panel(PanelCode::Frost)},
        {31, piece(PieceCode::Character)},
        {34, panel(PanelCode::PortalIn)},
        {38, panel(PanelCode::BearInIce)},
        {41, piece(PieceCode::Countdown)},
        {45, [](const Level& level) { return level.isRescue; }},
        {55, piece(PieceCode::SixLine)},
    };

    std::map<int, std::vector<int>> appearances;
    forEachLevel([&](const Level& level) {
        EXPECT_TRUE(!lessons.contains(level.number) || level.record.showhelp > 0);
        // Challenges are left out, so the five appearances demanded below must all be on the map.
        for (const auto& [lesson, shows] : lessons)
            if (!level.isChallenge() && shows(level)) appearances[lesson].push_back(level.number);
    });
    for (const auto& [lesson, shows] : lessons) {
        // The size check also guards front() below against an empty list. As levels are visited in
        // rising order, front() is the first appearance.
        ASSERT_THAT(appearances[lesson], testing::SizeIs(testing::Ge(5))) << "the lesson of level " << lesson;
        EXPECT_EQ(appearances[lesson].front(), lesson);
    }
}

TEST(LevelDesign, NoTwoBoardsAreAlikeEvenInAMirror) {
    // Strengths are left out: thicker glass does not make a new board.
    const auto sketch = [](const Grid<Square>& board, bool mirrored) {
        // The width goes in front because the digits alone do not tell boards of different shape
        // apart: an empty 2 by 3 board and an empty 3 by 2 board have the same ones.
        std::vector<int> digits{board.width()};
        for (int x = 0; x < board.width(); ++x) {
            for (int y = 0; y < board.height(); ++y) {
                const Square& square = board[{mirrored ? board.width() - 1 - x : x, y}];
                digits.insert(digits.end(), {square.panel, square.piece});
            }
        }
        return digits;
    };
    std::map<std::vector<int>, int> firstUse;
    forEachLevel([&](const Level& level) {
        // A board and its mirror image produce the same two sketches in opposite order, so the
        // smaller one serves as a common key for both.
        const auto shape = std::min(sketch(level.board, false), sketch(level.board, true));
        // emplace keeps an entry that is already there, so a repeated shape yields the number of
        // the earlier level and the message names both.
        EXPECT_EQ(firstUse.emplace(shape, level.number).first->second, level.number);
    });
}

TEST(LevelDesign, BackgroundsFollowTheMap) {
    constexpr int levelsPerBackground = 15;
    forEachLevel([](const Level& level) {
        if (level.isChallenge())
            EXPECT_GT(level.background, 0);
        else
            EXPECT_EQ(level.background, 1 + (level.number - 1) / levelsPerBackground);
    });
}

}  // namespace
