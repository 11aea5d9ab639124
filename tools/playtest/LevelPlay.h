#pragma once

#include <optional>
#include <string>

#include "board/Cell.h"
#include "board/Grid.h"
#include "platform/Math.h"
#include "playtest/Forecast.h"

class GameManager;

/// The player's hands and eyes inside a level. Everything here fails the playtest when no level is being played.
namespace LevelPlay {

GameManager& gm();

/// Nothing moves, nothing is about to, and the board has been searched for a move.
bool isSettled();
/// Waits until the level is unpaused and its board is settled.
void settle();

Grid<Tile> look();
/// Where to press a cell, in screen pixels.
Vec2 pointOf(Cell cell);
/// Both fail when something covers a cell.
void tapCell(Cell cell);
void swipe(Cell from, Cell to);

/// What is wrong with a settled board, if anything: a piece out of place or out of size, or a gap that could be filled.
std::optional<std::string> findUntidiness();

}  // namespace LevelPlay
