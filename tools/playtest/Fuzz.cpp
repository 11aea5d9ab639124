/*
 * Runs the rounds of one fuzz target, each in its own process, and adds up what they report. In
 * the child, a sandbox, a monkey and a source of rubbish are built from one seed and handed to the
 * target, whose count travels back as text. A round without an answer counts as failed.
 * visitGame() is the tour of the launched game that several targets share.
 */
#include "playtest/Fuzz.h"

#include <fmt/core.h>

#include <iostream>

#include "metagame/LController.h"
#include "metagame/MetaGame.h"
#include "playtest/Bot.h"
#include "playtest/Monkey.h"
#include "playtest/Rubbish.h"
#include "playtest/Sandbox.h"
#include "playtest/Workers.h"

void FuzzRound::visitGame() {
    constexpr int pressesOnAPage = 5;
    constexpr double day = 24 * 3600;
    Sandbox::launchGame();
    for (const char* page : {"Setting_Btn", "LivesButton", "DailyChallenge", "SpinWheelBtn"}) {
        monkey.goToMap();
        Player::tap(page);
        Player::wait(2);
        for (int press = 0; press < pressesOnAPage; ++press) monkey.pressButton();
    }
    monkey.goToMap();
    Player::tap("SpinWheelBtn");
    Player::tap("SpinBtn");
    Player::wait(6);

    // Whatever the save holds, a day's wait must be enough to play again.
    Sandbox::moveClock(day);
    monkey.goToMap();
    Player::tap("Setting_Btn");
    Player::tap("Setting_HomeBT");
    Player::tap("Menu_Play");
    monkey.goToMap();
    // An unlocked level of 0 taps Level1, and one beyond totallevels taps the last level, so a
    // spoilt save cannot ask for a button outside that range.
    Player::tap(fmt::format("Level{}", std::clamp(MetaGame::unlockedLevel(), 1, LController::totallevels)));
    Player::tap("TR_Play");
    Bot::play();
    monkey.goToMap();
}

void fuzz(const std::string& target, std::uint64_t seed, int rounds) {
    const std::map<std::string, int (*)(FuzzRound)> targets{{"levels", fuzzLevels},
                                                            {"values", fuzzValues},
                                                            {"store", fuzzStore},
                                                            {"requests", fuzzRequests},
                                                            {"answers", fuzzAnswers}};
    // Checked before any process starts, so a mistyped name fails once, and targets.at() below
    // cannot miss.
    if (!targets.contains(target)) throw PlaytestFailure("there is no target " + target);

    const auto run = [&](int round) {
        // With --seed 100, round 7 runs on 107; a run started with --seed 107 repeats it as its
        // round 0.
        Sandbox sandbox({.seed = seed + round});
        Monkey monkey(sandbox, seed + round);
        Rubbish rubbish(seed + round);
        const int tried = targets.at(target)({sandbox, monkey, rubbish});
        sandbox.checkLog();
        return std::to_string(tried);
    };
    int failures = 0, inputs = 0;
    runInProcesses(rounds, run, [&](int round, const auto& answer) {
        inputs += std::stoi(answer.value_or("0"));
        if (answer) return;
        ++failures;
        std::cerr << fmt::format("playtest: fuzzing {} failed with --seed {}\n", target, seed + round);
    });
    if (failures > 0) throw PlaytestFailure(fmt::format("{} rounds failed", failures));
    std::cout << fmt::format("{} damaged inputs in {} rounds broke nothing\n", inputs, rounds);
}
