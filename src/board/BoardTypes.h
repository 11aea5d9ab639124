#pragma once

#include <array>
#include <memory>
#include <vector>

class Board;
class GamePiece;

enum class GameState { GameActive, GameFinalizing, GameOver };
enum class BoardType { Square, Hexagon };
enum class NewPieceMethod { Appear, FallByGravity };
enum class Gravity { UP, DOWN, LEFT, RIGHT };

/// The direction in which a piece moves into a cell.
enum class Check { UP, DOWN, LEFT, RIGHT, TopRight, TopLeft, BottomLeft, BottomRight };

enum class BoardDirection { Top, Bottom, Left, Right, BottomRight, BottomLeft, TopLeft, TopRight };

/// One line through a cell, as the two ways along it.
struct Axis {
    struct Side {
        BoardDirection direction;
        Check entry;  ///< The same way, as a line test names it.
    };
    Side one, other;
};

/// A cell has no neighbours along the axes that its board's geometry lacks, so all four can always be asked.
inline constexpr std::array<Axis, 4> boardAxes{{
    {{BoardDirection::Top, Check::UP}, {BoardDirection::Bottom, Check::DOWN}},
    {{BoardDirection::Left, Check::LEFT}, {BoardDirection::Right, Check::RIGHT}},
    {{BoardDirection::TopLeft, Check::TopLeft}, {BoardDirection::BottomRight, Check::BottomRight}},
    {{BoardDirection::TopRight, Check::TopRight}, {BoardDirection::BottomLeft, Check::BottomLeft}},
}};

/// Places in `GameManager::pieceTypes`, which are also the piece digits of the level file.
struct PieceCode {
    enum : int { Plain, RowClearer, ColumnClearer, Bomb, ColourClearer, SixLine, Treasure, Character, Countdown };
};

/// Places in `GameManager::panelTypes`, which are also the panel digits of the level file.
struct PanelCode {
    enum : int { Basic, Hole, Frost, Lock, Rock, Shaded, PortalIn, PortalOut, BearInIce, Rescue };
};

/// A piece is shared: a routine or a goal list may still hold it after it has left its cell.
using PiecePtr = std::shared_ptr<GamePiece>;

using BoardList = std::vector<Board*>;

/// The runs of one colour through a root cell, without the root: n cells make a line of n + 1.
/// A run too short to match is left empty, as are the axes that the board's geometry lacks.
struct MatchLines {
    BoardList linkedCubesX;
    BoardList linkedCubesY;
    BoardList linkedCubesTRBL;
    BoardList linkedCubesTLBR;

    std::array<const BoardList*, 4> all() const {
        return {&linkedCubesX, &linkedCubesY, &linkedCubesTRBL, &linkedCubesTLBR};
    }
};
