#include "playtest/Monkey.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <deque>
#include <iostream>
#include <random>

#include "board/GameManager.h"
#include "board/KelmUtils.h"
#include "board/PanelTracker.h"
#include "board/PieceTracker.h"
#include "goals/WinningConditions.h"
#include "metagame/LController.h"
#include "metagame/LoadThisLevel.h"
#include "platform/GameTime.h"
#include "platform/input/Input.h"
#include "platform/scene/Scenes.h"
#include "platform/storage/Prefs.h"
#include "playtest/Bot.h"
#include "playtest/LevelPlay.h"
#include "playtest/Player.h"
#include "playtest/Progress.h"
#include "playtest/Sandbox.h"
#include "playtest/Workers.h"
#include "services/StoreManager.h"
#include "tutorials/HelpManager.h"

namespace {

constexpr int sittingMinutes = 10;
constexpr std::size_t rememberedDeeds = 12;

/// What a player who wants to get back to the map would press, most urgent first. Any close button comes before these.
constexpr std::array<std::string_view, 12> waysOut{"Advert_Collect", "okBtn",    "Boo_Conf_No", "Rating_No",
                                                   "ExitNo",         "CancelBT", "endgame",     "Quit_Yes",
                                                   "Exit",           "LC_Next",  "Menu_Play",   "Ingame_Exit"};

std::size_t rankAsWayOut(const Player::Reachable& button) {
    std::string name = button.object->name;
    const auto listed = std::ranges::find(waysOut, name);
    std::ranges::transform(name, name.begin(), [](unsigned char letter) { return std::tolower(letter); });
    if (name.ends_with("close") || button.object->get<HelpContinue>()) return 0;
    return 1 + static_cast<std::size_t>(listed - waysOut.begin());
}

std::vector<Player::Reachable> buttons() {
    std::vector<Player::Reachable> found = Player::reachable();
    std::erase_if(found, [](const auto& it) {
        return it.object->template get<PieceTracker>() || it.object->template get<PanelTracker>();
    });
    return found;
}

bool isOnUsableMap() {
    return Scenes::currentName() == "LevelSelection" && LController::isEnabled && !LController::lcpause &&
           !WinningConditions::Maxlevelplayed && Player::canReach("Setting_Btn");
}

bool isInPlay() {
    return KelmUtils::gm && KelmUtils::gm->gameState == GameState::GameActive;
}

class Monkey final {
public:
    Monkey(Sandbox& sandbox, std::uint64_t seed) : sandbox_(sandbox), dice_(seed) {}

    void inventSave() {
        if (roll(4) == 0) return;
        const int unlocked = 1 + roll(roll(2) == 0 ? 14 : 121);
        std::string stars;
        for (int level = 1; level < unlocked; ++level) stars += static_cast<char>('1' + roll(3));
        StoreManager::initKEYS();
        Prefs::setInt(StoreManager::levelsUnlockedStr, unlocked);
        Prefs::setString(StoreManager::levelstarsStr, stars);
        Prefs::setInt(StoreManager::levelsUnlockedDaillyChallenge, 1 + roll(21));
        Prefs::setInt(StoreManager::KEY_COINS, roll(2) == 0 ? roll(150) : 5000);
        Prefs::setInt(StoreManager::KEY_LIVES, roll(6));
    }

    void play(int minutes) try {
        Sandbox::launchGame();
        Progress progress = Progress::stored();
        while (GameTime::now() < minutes * 60) {
            (this->*pickDeed())();
            sandbox_.checkLog();
            if (isInPlay() && LController::ChallengeMode != (LoadThisLevel::lvlnum > LoadThisLevel::challengeOffset))
                throw PlaytestFailure("the challenge mode does not fit the level being played");
            progress = Progress::storedAfter(progress);
        }
    } catch (const PlaytestFailure& failure) {
        throw PlaytestFailure(fmt::format("{}\n  after: {}", failure.what(), fmt::join(deeds_, ", ")));
    }

private:
    using Deed = void (Monkey::*)();

    Deed pickDeed() {
        struct Habit {
            Deed deed;
            int weightInLevel, weightElsewhere;
        };
        constexpr Habit habits[] = {
            {&Monkey::pressButton, 20, 90}, {&Monkey::pressAnywhere, 30, 20}, {&Monkey::dragAnywhere, 10, 15},
            {&Monkey::swipeCells, 80, 0},   {&Monkey::idle, 55, 60},          {&Monkey::jumpClock, 2, 4},
            {&Monkey::startLevel, 0, 6},    {&Monkey::playWell, 3, 0},        {&Monkey::findWayToMap, 1, 2}};
        std::vector<int> weights;
        for (const Habit& habit : habits) weights.push_back(isInPlay() ? habit.weightInLevel : habit.weightElsewhere);
        return habits[std::discrete_distribution<>(weights.begin(), weights.end())(dice_)].deed;
    }

    int roll(int sides) { return static_cast<int>(dice_() % static_cast<unsigned>(sides)); }
    Vec2 anywhere() { return {roll(Screen::width()), roll(Screen::height())}; }

    void remember(const std::string& deed) {
        deeds_.push_back(fmt::format("{:.1f} {}", GameTime::now(), deed));
        if (deeds_.size() > rememberedDeeds) deeds_.pop_front();
    }

    void press(const Player::Reachable& button, int times = 1) {
        remember(button.object->name + (times > 1 ? " twice" : ""));
        Player::tapAt(button.point, times);
    }

    void pressButton() {
        if (const auto found = buttons(); !found.empty()) {
            const Player::Reachable& button = found[roll(static_cast<int>(found.size()))];
            press(button, roll(5) == 0 ? 2 : 1);
        }
    }

    void pressAnywhere() {
        const Vec2 point = anywhere();
        const SceneObject* hit = Input::objectAt(point);
        remember(hit ? hit->name : "nothing");
        Player::tapAt(point);
    }

    void dragAnywhere() {
        remember("drag");
        const Vec2 from = anywhere(), to = anywhere();
        Player::drag(from, to, 1 + roll(20));
    }

    void swipeCells() {
        const GameManager& gm = LevelPlay::gm();
        const Cell from{roll(gm.boardWidth), roll(gm.boardHeight)};
        const Cell to = roll(2) == 0 ? Cell{from.x + 1, from.y} : Cell{from.x, from.y + 1};
        if (!gm.board.contains(to)) return;
        remember("swipe");
        Player::drag(LevelPlay::pointOf(from), LevelPlay::pointOf(to), 2);
    }

    void idle() { Player::step(1 + roll(roll(10) == 0 ? 600 : 45)); }

    void jumpClock() {
        constexpr std::array jumps{-90'000, -1000, 400, 1000, 5000, 90'000};
        const int seconds = jumps.at(roll(jumps.size()));
        remember(fmt::format("clock {}", seconds));
        Sandbox::moveClock(seconds);
    }

    /// Left to chance, the monkey would seldom get as far as a level.
    void startLevel() {
        for (const Player::Reachable& button : buttons())
            if (button.object->name == "TR_Play") return press(button);
        const std::string newest = fmt::format("Level{}", Prefs::getInt(StoreManager::levelsUnlockedStr));
        if (const auto found = Player::reachable(newest); !found.empty()) press(found.front());
    }

    /// Nor would it ever win one.
    void playWell() {
        Player::wait(1);
        if (!isInPlay() || GameManager::gamePaused) return;
        remember("bot");
        Bot::play();
    }

    void findWayToMap() {
        remember("looks for the map");
        if (!Player::waitUntil([] { return !isInPlay() || LevelPlay::isSettled(); }))
            throw PlaytestFailure("the board does not settle");

        Player::wait(1);
        for (const double start = GameTime::now(); !isOnUsableMap(); Player::wait(1.5f)) {
            if (GameTime::now() - start > 2 * Player::patience)
                throw PlaytestFailure("there is no way to the map from " + Scenes::currentName());
            const auto found = buttons();
            const auto best = std::ranges::min_element(found, {}, rankAsWayOut);
            if (best != found.end() && rankAsWayOut(*best) <= waysOut.size()) press(*best);
        }
    }

    Sandbox& sandbox_;
    std::mt19937_64 dice_;
    std::deque<std::string> deeds_;
};

}  // namespace

void releaseMonkeys(const SandboxOptions& sandbox, int minutes) {
    if (!sandbox.dataFolder.empty()) {
        Sandbox game(sandbox);
        Monkey(game, sandbox.seed).play(minutes);
        return;
    }

    const auto sit = [&](int sitting) {
        Sandbox game({.seed = sandbox.seed + sitting, .windowSize = sandbox.windowSize});
        Monkey monkey(game, sandbox.seed + sitting);
        monkey.inventSave();
        monkey.play(std::min(sittingMinutes, minutes - sitting * sittingMinutes));
        return std::string();
    };
    int failures = 0;
    runInProcesses((minutes + sittingMinutes - 1) / sittingMinutes, sit, [&](int sitting, const auto& answer) {
        if (answer) return;
        ++failures;
        std::cerr << fmt::format("playtest: the monkey failed with --seed {}\n", sandbox.seed + sitting);
    });
    if (failures > 0) throw PlaytestFailure(fmt::format("{} sittings failed", failures));
    std::cout << fmt::format("The monkey played for {} minutes and broke nothing\n", minutes);
}
