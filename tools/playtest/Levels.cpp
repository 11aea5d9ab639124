/*
 * Plays levels with the bot in child processes, and tallies, replays or records the results.
 * levelsToPlay() first has one process list the level numbers; playTries() then runs each try in a
 * fresh game with its own seed and gets the result back as JSON text. Zero stars in a result stand
 * for a loss and a missing result for a stuck try, and the tallying, replaying and recording build
 * on that. launchIntoLevel() and enterLevel() start a level in the present process.
 */
#include "playtest/Levels.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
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
#include "platform/GameTime.h"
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
    // The folder is taken out of the options before the sandbox is built, so that only the level
    // file is copied from it and no save comes along.
    const std::string given = std::exchange(options.dataFolder, "");
    Sandbox sandbox(options);
    if (!given.empty() && std::filesystem::exists(given + levelFile))
        std::filesystem::copy_file(given + levelFile, Device::dataFolder() + levelFile);
    // `use` launches the game itself, by which time the level file is in place. The log is checked
    // afterwards, so a failure there throws and the result is dropped.
    json result = use();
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
    // A missing answer is read as an empty list, which ends in the failure below.
    runInProcesses(
        1, [&](int) { return inFreshGame(sandbox, listLevels).dump(); },
        [&](int, const auto& answer) { json::parse(answer.value_or("[]")).get_to(levels); });
    std::erase_if(levels, [&](int number) { return number < options.first || number > options.last; });
    if (levels.empty()) throw PlaytestFailure("there is no such level");
    return levels;
}

json playOnce(int level) {
    launchIntoLevel(level);
    int shuffles = 0;
    bool wasShuffling = false;
    // Counts the calls on which shuffling begins: off, on, on, off, on makes 2.
    Player::setWatcher([&] { shuffles += !std::exchange(wasShuffling, Board::IsShuffling) && Board::IsShuffling; });
    const double start = GameTime::now();
    const Bot::Outcome outcome = Bot::play();
    // The watcher refers to locals of this function, so it has to go before they do.
    Player::setWatcher({});
    // A win is worth at least one star.
    return {{"stars", outcome.won ? std::max(bar::StarCount, 1) : 0},
            {"score", LevelPlay::gm().score},
            {"spare", outcome.spare},
            {"shuffles", shuffles},
            {"seconds", GameTime::now() - start}};
}

struct Try {
    int level;
    std::uint64_t seed;
};

/// Plays the tries on all cores and reports them in order; a try that is stuck has no result.
void playTries(const SandboxOptions& sandbox, const std::vector<Try>& tries,
               const std::function<void(const Try&, const std::optional<json>&)>& report) {
    const auto play = [&](int job) {
        // A copy for each job, since the seed differs from try to try.
        SandboxOptions seeded = sandbox;
        seeded.seed = tries[job].seed;
        return inFreshGame(seeded, [&] { return playOnce(tries[job].level); }).dump();
    };
    int stuck = 0;
    runInProcesses(static_cast<int>(tries.size()), play, [&](int job, const auto& answer) {
        if (answer) return report(tries[job], json::parse(*answer));
        ++stuck;
        std::cerr << fmt::format("playtest: level {} is stuck with seed {}\n", tries[job].level, tries[job].seed);
        report(tries[job], std::nullopt);
    });
    // Thrown only after the tries have been reported, so one stuck try does not cost the results
    // of the others.
    if (stuck > 0) throw PlaytestFailure(fmt::format("{} tries were stuck", stuck));
}

/// Plays the tries, and answers those that were not won.
std::vector<Try> lostOf(const SandboxOptions& sandbox, const std::vector<Try>& tries) {
    // playTries() throws in the end if a try was stuck, so callers get this list only when every
    // try ran through.
    std::vector<Try> lost;
    playTries(sandbox, tries, [&](const Try& played, const std::optional<json>& result) {
        if (!result || (*result)["stars"] == 0) lost.push_back(played);
    });
    return lost;
}

/// The tries of one level so far.
struct Tally {
    int played = 0, stuck = 0, shuffles = 0;
    double seconds = 0;
    // Indexed by the stars earned, with slot 0 for the losses; stuck tries are in none of the
    // slots.
    std::array<int, bar::starCount + 1> stars{};
    std::multiset<std::int64_t> scores, spare;

    void add(const json& result) {
        shuffles += result["shuffles"].get<int>();
        seconds += result["seconds"].get<double>();
        const int earned = result["stars"];
        ++stars.at(earned);
        // Losses stop here, so `scores` holds one entry for each win, and print() takes its size
        // as the number of wins.
        if (earned == 0) return;
        scores.insert(result["score"].get<std::int64_t>());
        spare.insert(result["spare"].get<std::int64_t>());
    }

    void print(int level, const LevelsOptions& options) const {
        nlohmann::ordered_json line{
            {"level", level}, {"tries", options.tries}, {"wins", scores.size()}, {"stuck", stuck}, {"stars", stars}};
        if (options.details) {
            line.update({{"shuffles", shuffles}, {"seconds", std::lround(seconds / options.tries)}});
            line.update({{"scores", scores}, {"spare", spare}});
        }
        std::cout << line << std::endl;
    }
};

}  // namespace

void launchIntoLevel(int number) {
    launch();
    enterLevel(number);
}

// The number, the mode and the board data are all set before the scene is loaded. With an offset
// of 999, level 1002 is challenge 3 and turns the challenge mode on, while level 999 leaves it
// off.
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
    std::vector<Try> tries;
    for (const int level : levelsToPlay(sandbox, options))
        for (int n = 0; n < options.tries; ++n) tries.push_back({level, sandbox.seed + n});

    Tally tally;
    playTries(sandbox, tries, [&](const Try& played, const std::optional<json>& result) {
        if (result)
            tally.add(*result);
        else
            ++tally.stuck;
        // Works because the tries of a level stand together and are reported in order. With 20
        // tries, the 20th report, stuck or not, prints the line and leaves an empty tally for the
        // next level.
        if (++tally.played == options.tries) std::exchange(tally, {}).print(played.level, options);
    });
}

void replayWins(const SandboxOptions& sandbox, const std::string& path) {
    std::ifstream file(path);
    if (!file) throw PlaytestFailure("cannot read " + path);
    std::map<int, std::uint64_t> seeds;
    // Reading stops at the first entry that is not a pair of numbers, and a level listed twice
    // keeps its last seed.
    for (Try line{}; file >> line.level >> line.seed;) seeds[line.level] = line.seed;

    const std::string advice = "After a change to the levels or the rules: playtest wins --record " + path;
    std::vector<Try> tries;
    for (const int level : levelsToPlay(sandbox, {})) {
        if (!seeds.contains(level)) throw PlaytestFailure(fmt::format("level {} has no seed. {}", level, advice));
        tries.push_back({level, seeds[level]});
    }
    const std::vector<Try> lost = lostOf(sandbox, tries);
    for (const Try& loss : lost)
        std::cerr << fmt::format("playtest: level {} is lost with seed {}\n", loss.level, loss.seed);
    if (!lost.empty()) throw PlaytestFailure(fmt::format("{} levels were lost. {}", lost.size(), advice));
}

void recordWins(const SandboxOptions& sandbox, const std::string& path) {
    constexpr int maxSeeds = 20;
    std::map<int, std::uint64_t> seeds;
    std::vector<Try> open;
    for (const int level : levelsToPlay(sandbox, {})) open.push_back({level, sandbox.seed});

    for (int n = 0; !open.empty(); ++n) {
        if (n == maxSeeds) throw PlaytestFailure(fmt::format("level {} is lost {} times in a row", open[0].level, n));
        // The seed is noted before the try is played. A level that is won leaves `open`, so its
        // last note is the winning one: with a base of 5, losses on 5 and 6 and a win on 7 leave
        // 7.
        for (Try& next : open) seeds[next.level] = next.seed = sandbox.seed + n;
        open = lostOf(sandbox, open);
    }
    // Opened only once every level is won, so a failure before this leaves an older file as it
    // was.
    std::ofstream file(path);
    for (const auto& [level, seed] : seeds) file << level << ' ' << seed << '\n';
    if (!file.flush()) throw PlaytestFailure("cannot write " + path);
}
