#pragma once

#include <array>
#include <string>
#include <vector>

/// A level's cells as four lists of digits, each row by row from the top and left to right. All empty: no board.
using BoardRows = std::array<std::vector<int>, 4>;

/// The lists of `BoardRows`.
struct RowList {
    enum : int { Panels, Strengths, Pieces, Colours };
};

/// The level being played: its limits, its goals and how many obstacles are left on its board.
struct LevelVO {
    std::string levelName;
    int activeCandyNums = 3;  ///< Colours in play.
    std::string myBoardID;
    int moves = 111;
    int timebase = 0;  ///< Seconds on the clock; 0 on a level limited by moves.
    std::vector<int> collectTargets;
    int bwidth = 2;
    int bheight = 2;
    int score = 0;  ///< The score goal; 0 for none.
    int treasuresCount = 0;
    int treasuresonStage = 0;  ///< The most treasures on the board at once.
    int totalAvailbleLevels = 2;
    int showhelp = 0;  ///< Above 0 the level has a tutorial, and fixed colours for it.
    bool isGlassToBreak = false;
    int starsGained = 0;
    int starsScoreNumber = 0;  ///< The scale of the star bar.

    // Lowered as the panels go.
    int rockCount = 0;
    int lockCount = 0;
    int FrozenCount = 0;
    int BearCount = 0;
    int ShaddedpanelCount = 0;

    int mergeCount = 0;
    int CharCount = 0;  ///< Climbing characters to catch.
};
