/*
 * Checks how the bot values moves, how its games end, how a board is described as JSON, and how
 * jobs run in processes of their own. Most tests draw a small board with `start()`, then weigh a
 * swap with `Forecast::worth` or let `Bot::play()` finish the game. A lost game comes back as an
 * outcome, while a board that is stuck or drawn wrongly throws `PlaytestFailure`.
 */
#include <gmock/gmock.h>

#include <csignal>

#include "board/GameManager.h"
#include "playtest/Bot.h"
#include "playtest/LevelPlay.h"
#include "playtest/Player.h"
#include "playtest/Sandbox.h"
#include "playtest/State.h"
#include "playtest/Workers.h"
#include "support/BoardFixture.h"

namespace {

struct Choice {
    const char* reason;
    const char* drawing;  ///< The same move on the left and on the right, but for one thing that favours the right.
    Wishes wishes;
};

class BotsChoice : public BoardFixture, public testing::WithParamInterface<Choice> {};

// Row 0 is the bottom one. In the Colour drawing the 0 at {2, 1} drops to {2, 0} beside two 0s,
// and the 1 at {6, 1} does the same beside two 1s.
TEST_P(BotsChoice, FavoursTheMoveThatServesTheLevel) {
    start(GetParam().drawing);
    const auto left = Forecast::worth(LevelPlay::look(), GetParam().wishes, {{2, 1}, {2, 0}});
    const auto right = Forecast::worth(LevelPlay::look(), GetParam().wishes, {{6, 1}, {6, 0}});
    ASSERT_TRUE(left && right);
    // The right must lead by more than 5, so a tie or a slight edge fails.
    EXPECT_GT(*right, *left + 5);
    // A swap that achieves nothing has no worth at all, which is not the same as a worth of 0.
    EXPECT_FALSE(Forecast::worth(LevelPlay::look(), GetParam().wishes, {{0, 1}, {1, 1}}));
}

// The reason ends the test's name, so it must be unique here and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Goals, BotsChoice,
    testing::Values(Choice{"Colour", "? ? 0 _ ? ? 1 _\n0 0 ? _ 1 1 ? _", {.colours = {0, 5}}},
                    Choice{"Special", "? ? 0 _ ? ? 1 _\n0 0 ? _ 1 1 ? 1"},
                    Choice{"Merge", "? ? 0 _ ? ? 1h _\n0 0 ? _ ? ? 2b _"},
                    Choice{"Glass", "? ? 0 _ ? ? 1 _\n0 0 ? _ 1G 1 ? _"},
                    Choice{"Rock", "? ? 0 _ ? ? 1 _\n0 0 ? _ 1 1 ? R"},
                    Choice{"Character", "? ? 0 _ ? ? 1 _\n0 0 ? _ 1c 1 ? _"},
                    Choice{"Countdown", "? ? 0 _ ? ? 1 _\n0 0 ? _ 1t3 1 ? _"},
                    Choice{"Fruit", "? ? 0 _ ? ? 3 _\n0 0 ? _ 3 3 ? _", {.merges = true}},
                    Choice{"Treasure", "? ? 0 _ $ ? 1 _\n0 0 ? _ 1 1 ? _", {.treasureExits = {{4, 0}}}}),
    [](const auto& choice) { return choice.param.reason; });

using BotsGame = BoardFixture;

// Holds a single match: swapping {2, 0} and {2, 1} turns the bottom row into 0 0 0 2.
constexpr const char* oneMove = "3 2 0 1\n0 0 1 2";

TEST_F(BotsGame, EndsOnThePageAfterAWin) {
    start(oneMove, {.level = {{"score", "10"}, {"moves", "2"}}, .shuffles = true});
    const Bot::Outcome outcome = Bot::play();
    EXPECT_TRUE(outcome.won);
    // The first match already brings the 10 points, so one of the two moves is left.
    EXPECT_EQ(outcome.spare, 1);
    EXPECT_EQ(gm().gameState, GameState::GameOver);
}

TEST_F(BotsGame, EndsOnTheOfferWhenTheMovesRunOut) {
    start(oneMove, {.level = {{"moves", "1"}}});
    EXPECT_FALSE(Bot::play().won);
    EXPECT_TRUE(Player::canReach("keepmoving"));
    wait(1);
    EXPECT_THROW(LevelPlay::swipe({0, 0}, {1, 0}), PlaytestFailure);
}

TEST_F(BotsGame, FailsOnABoardThatNeverOffersAMove) {
    // Two cells leave no room for three in a line.
    start("0 1");
    EXPECT_THROW(Bot::play(), PlaytestFailure);
}

TEST_F(BotsGame, FailsOnAPieceThatIsDrawnInTheWrongCell) {
    start(oneMove);
    // Only the drawn object moves; the board still holds the piece at {0, 0}.
    at({0, 0}).piece->thisPiece->translate({1, 0, 0});
    EXPECT_THROW(Bot::play(), PlaytestFailure);
}

TEST_F(BotsGame, TheStateShowsTheBoardColumnByColumn) {
    start("2b R2\n0G 1");
    const nlohmann::json level = describeState()["level"];
    EXPECT_EQ(level["cells"][0][1], R"({"kind": 3, "colour": 2, "panel": 0, "durability": 0})"_json);
    // A rock's cell holds no piece, hence the -1 for kind and colour.
    EXPECT_EQ(level["cells"][1][1], R"({"kind": -1, "colour": -1, "panel": 4, "durability": 1})"_json);
    EXPECT_EQ(level["counts"], R"({"rock": 1, "lock": 0, "frost": 0, "bear": 0, "glass": 1})"_json);
    EXPECT_EQ(level["settled"], true);
}

TEST(Workers, AnswerInOrderAndOutliveAJobThatDies) {
    const auto work = [](int job) {
        // Nothing can catch SIGKILL, so the caller survives only because the job has a process to
        // itself.
        if (job == 1) std::raise(SIGKILL);
        if (job == 2) throw PlaytestFailure("this job is meant to fail");
        return std::to_string(job);
    };
    std::vector<std::string> answers;
    // A job that died and one that threw both arrive without a value, each in its own place in the
    // order.
    runInProcesses(4, work, [&](int, const auto& answer) { answers.push_back(answer.value_or("none")); });
    EXPECT_THAT(answers, testing::ElementsAre("0", "none", "none", "3"));
}

}  // namespace
