#include "playtest/Levels.h"

#include <fmt/core.h>

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <nlohmann/json.hpp>
#include <set>

#include "board/DruskLevelParserXML.h"
#include "board/GameManager.h"
#include "goals/bar.h"
#include "metagame/ChallengeModeCam.h"
#include "metagame/LController.h"
#include "metagame/LoadThisLevel.h"
#include "metagame/TargetBoard.h"
#include "platform/Device.h"
#include "platform/scene/Scenes.h"
#include "playtest/Bot.h"
#include "playtest/LevelPlay.h"
#include "playtest/Player.h"
#include "playtest/Sandbox.h"
#include "playtest/Workers.h"

namespace {

using nlohmann::json;

/// Runs `use` in a game with a data folder of its own.
json inFreshGame(SandboxOptions options, const std::function<json()>& use) {
    constexpr const char* levelFile = "/chocodata.xml";
    const std::string given = std::exchange(options.dataFolder, "");
    Sandbox sandbox(options);
    if (!given.empty() && std::filesystem::exists(given + levelFile))
        std::filesystem::copy_file(given + levelFile, Device::dataFolder() + levelFile);
    const json result = use();
    sandbox.checkLog();
    return result;
}

void launch() {
    Sandbox::launchGame();
    if (!Player::waitUntil([] { return DruskLevelParserXML::GameIsReadyToplay; }))
        throw PlaytestFailure("the level file cannot be read");
}

json listLevels() {
    launch();
    json numbers = json::array();
    for (int n = 1; n <= LController::totallevels; ++n) numbers.push_back(n);
    for (int k = 1; k <= ChallengeModeCam::DailyChallengeTotlevels; ++k)
        numbers.push_back(LoadThisLevel::challengeOffset + k);
    return numbers;
}

// Even this takes a process: the one that forks the tries must never have run the game.
std::vector<int> levelsToPlay(const SandboxOptions& sandbox, const LevelsOptions& options) {
    std::vector<int> levels;
    runInProcesses(
        1, [&](int) { return inFreshGame(sandbox, listLevels).dump(); },
        [&](int, const auto& answer) { json::parse(answer.value_or("[]")).get_to(levels); });
    std::erase_if(levels, [&](int number) { return number < options.first || number > options.last; });
    if (levels.empty()) throw PlaytestFailure("there is no such level");
    return levels;
}

json playOnce(int level) {
    launchIntoLevel(level);
    const Bot::Outcome outcome = Bot::play();
    // A win is worth at least one star.
    return {{"stars", outcome.won ? std::max(bar::StarCount, 1) : 0},
            {"score", LevelPlay::gm().score},
            {"spare", outcome.spare}};
}

/// The tries of one level so far.
struct Tally {
    int stuck = 0;
    std::array<int, bar::starCount + 1> stars{};
    std::multiset<std::int64_t> scores, spare;

    void add(const json& result) {
        const int earned = result["stars"];
        ++stars.at(earned);
        if (earned == 0) return;
        scores.insert(result["score"].get<std::int64_t>());
        spare.insert(result["spare"].get<std::int64_t>());
    }

    void print(int level, const LevelsOptions& options) const {
        nlohmann::ordered_json line{
            {"level", level}, {"tries", options.tries}, {"wins", scores.size()}, {"stuck", stuck}, {"stars", stars}};
        if (options.details) line.update({{"scores", scores}, {"spare", spare}});
        std::cout << line << std::endl;
    }
};

}  // namespace

void launchIntoLevel(int number) {
    launch();
    enterLevel(number);
}

void enterLevel(int number) {
    DruskLevelParserXML::currentLevel = LoadThisLevel::lvlnum = number;
    LController::ChallengeMode = number > LoadThisLevel::challengeOffset;
    TargetBoard::Resettarget();
    TargetBoard::PregameValues = DruskLevelParserXML::getMyBoardColumnsData(number);
    if (TargetBoard::PregameValues[RowList::Panels].empty()) throw PlaytestFailure("the level cannot be built");
    Scenes::load("InGame");
    Player::step();
}

void playLevels(const SandboxOptions& sandbox, const LevelsOptions& options) {
    const std::vector<int> levels = levelsToPlay(sandbox, options);
    const auto levelOf = [&](int job) { return levels[job / options.tries]; };
    const auto sandboxOf = [&](int job) {
        SandboxOptions seeded = sandbox;
        seeded.seed += job % options.tries;
        return seeded;
    };
    const auto play = [&](int job) {
        return inFreshGame(sandboxOf(job), [&] { return playOnce(levelOf(job)); }).dump();
    };

    Tally tally;
    int stuck = 0;
    runInProcesses(static_cast<int>(levels.size()) * options.tries, play, [&](int job, const auto& answer) {
        if (answer) {
            tally.add(json::parse(*answer));
        } else {
            ++tally.stuck;
            ++stuck;
            std::cerr << fmt::format("playtest: level {} is stuck with seed {}\n", levelOf(job), sandboxOf(job).seed);
        }
        if ((job + 1) % options.tries == 0) std::exchange(tally, {}).print(levelOf(job), options);
    });
    if (stuck > 0) throw PlaytestFailure(fmt::format("{} tries were stuck", stuck));
}
