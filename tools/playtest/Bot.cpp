/*
 * Plays a level by repeating one round until the level is decided: look at the board, swipe the
 * best swap, or failing that clear away a message and wait a moment. The goals and the board are
 * read afresh for each move and handed to Forecast, which puts a number on each swap. A change in
 * moves or score counts as progress, and too long without any ends the run with an exception that
 * says what the game was stuck on.
 */
#include "playtest/Bot.h"

#include <fmt/core.h>

#include <algorithm>
#include <tuple>

#include "board/DruskLevelParserXML.h"
#include "board/GameManager.h"
#include "board/KelmUtils.h"
#include "goals/WinningConditions.h"
#include "platform/GameTime.h"
#include "platform/input/Input.h"
#include "platform/input/Pointer.h"
#include "platform/scene/Scenes.h"
#include "playtest/LevelPlay.h"
#include "playtest/Player.h"
#include "playtest/Sandbox.h"
#include "tutorials/HelpManager.h"

namespace {

using LevelPlay::gm;

constexpr float firstLook = 1.5f;     // long enough for a tutorial to come up
constexpr float thinkingTime = 1.5f;  // before each move; it only matters against the clock
constexpr float glance = 0.25f;

Wishes readWishes() {
    const WinningConditions& goals = Board::wc();
    // The score stops being a wish once the target is reached, and pieces then count as plain
    // ones.
    Wishes wishes{.score = goals.isScoreGame && gm().score < goals.scoreToReach,
                  .merges = goals.ismergeGame && goals.MergesCollected < goals.numOfmerges,
                  .treasureExits = goals.MyTreasurePanels};
    for (int colour = 0; goals.isGetTypesGame && colour < gm().NumOfActiveType; ++colour) {
        // The animal takes every piece of a wanted colour until it is free.
        const int collected = DruskLevelParserXML::isanimalRescueGame ? 0 : gm().matchCount[colour];
        // This may fall below zero: 20 asked for and 23 collected give -3. The forecast takes zero
        // and less alike as no longer wanted.
        wishes.colours[colour] = goals.numToGet[colour] - collected;
    }
    return wishes;
}

// A tutorial's backdrop leaves only some pieces within reach.
std::optional<Swap> chooseSwap() {
    const HitMap pointer = Input::hitMap();
    const auto isInReach = [&](Cell cell) {
        return pointer.at(LevelPlay::pointOf(cell)) == gm().board[cell].piece->thisPiece.get();
    };
    const Grid<Tile> tiles = LevelPlay::look();
    const Wishes wishes = readWishes();

    std::optional<Swap> best;
    float bestWorth = 0;
    for (const Board& from : gm().board) {
        for (const Board* to : from.allNeighbourBoards) {
            const Swap swap{from.arrayRef, to->arrayRef};
            const std::optional<float> worth = Forecast::worth(tiles, wishes, swap);
            // The first acceptable swap is taken even when its worth is negative, as when it moves
            // a treasure away from its exit. Later ones must be strictly better, so a tie keeps
            // the earlier. Reach is asked last, when the forecast has already ruled out cells
            // without a piece.
            if (!worth || (best && *worth <= bestWorth) || !isInReach(swap.from) || !isInReach(swap.to)) continue;
            best = swap;
            bestWorth = *worth;
        }
    }
    return best;
}

bool mayMove() {
    return !GameManager::gamePaused && gm().canMove && !Board::wc().isGameOver && Board::wc().CanMakeMove() &&
           LevelPlay::isSettled();
}

// Returns true only when a swipe was made; on false, the caller looks for a message to dismiss.
bool makeMove() {
    if (!mayMove()) return false;
    // Checked only after `mayMove` has found the board settled, since pieces in motion would look
    // untidy.
    if (const auto fault = LevelPlay::findUntidiness()) throw PlaytestFailure(*fault);
    if (Board::wc().isTimerGame) Player::wait(thinkingTime);
    // The goal check comes round only now and then, and a player who sees every goal met does not spend another move.
    if (!mayMove() || Board::wc().goalsMet()) return false;

    const std::optional<Swap> swap = chooseSwap();
    if (!swap) return false;
    LevelPlay::swipe(swap->from, swap->to);
    Player::wait(gm().gemSwitchSpeed);
    return true;
}

void dismissMessage() {
    std::vector<std::string> buttons{"Advert_Close", "DiscriptPopupClose", "okBtn"};
    // A tutorial's own button goes first in the list. One call taps at most one button, the first
    // that can be reached.
    if (const auto* help = Scenes::findComponent<HelpContinue>()) buttons.insert(buttons.begin(), help->object().name);
    for (const std::string& name : buttons)
        if (const auto found = Player::reachable(name); !found.empty()) return Player::tapAt(found.front().point);
}

// Running out of moves or time is not enough by itself: the offer must also have come within reach
// of the pointer.
bool isOver() {
    return gm().gameState == GameState::GameOver ||
           (WinningConditions::isoutofMovesAndTime && Player::canReach("endgame"));
}

int spareOfLimit() {
    const WinningConditions& goals = Board::wc();
    // Seconds are cut to whole ones: 60 given and 42.5 used leave 17.
    return goals.isTimerGame ? static_cast<int>(goals.TimeGiven - goals.timeKeeper) : goals.allowedMoves - gm().moves;
}

[[noreturn]] void giveUp() {
    // The first cause that holds is named, so the last one stands for a settled, active, unpaused
    // level.
    const char* why = !LevelPlay::isSettled()                   ? "the board does not settle"
                      : gm().gameState != GameState::GameActive ? "the level end does not finish"
                      : GameManager::gamePaused                 ? "the level stays paused"
                                                                : "no swap is accepted";
    throw PlaytestFailure(fmt::format("the bot is stuck after {} moves: {}", gm().moves, why));
}

}  // namespace

Bot::Outcome Bot::play() {
    if (!Player::waitUntil([] { return KelmUtils::gm != nullptr; })) throw PlaytestFailure("no level begins");
    Player::wait(firstLook);

    Outcome outcome;
    std::pair<int, std::int64_t> progress;
    for (double lastProgress = GameTime::now(); !isOver();) {
        const bool isInPlay = gm().gameState == GameState::GameActive;
        // Updated only while the level is active, so the value from the last such round survives
        // the level end.
        if (isInPlay) outcome.spare = spareOfLimit();

        if (!makeMove()) {
            if (isInPlay && (GameManager::gamePaused || LevelPlay::isSettled())) dismissMessage();
            const bool couldMove = mayMove();
            // When a move was already possible but none was made, the condition cannot come true
            // and the wait lasts the whole glance. Otherwise it ends as soon as a move becomes
            // possible.
            std::ignore = Player::waitUntil([&] { return !couldMove && mayMove(); }, glance);
        }

        // The exchange stores the new pair and returns the old one, so a change in either number
        // restarts the patience, which is counted in game time.
        if (const std::pair now{gm().moves, gm().score}; std::exchange(progress, now) != now)
            lastProgress = GameTime::now();
        if (GameTime::now() - lastProgress > Player::patience) giveUp();
    }
    if (gm().isHopeless()) throw PlaytestFailure("no shuffle gives the board a move");
    outcome.won = WinningConditions::islevelfinish;
    return outcome;
}
