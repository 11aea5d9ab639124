/*
 * Plays the game at random and fails when a check is broken on the way. Without a data folder,
 * releaseMonkeys() splits the time into sittings, each with its own seed and, mostly, an invented
 * save; inside one, play() picks weighted deeds until the game time is up. A watcher compares
 * successive ledgers and counts what was seen, while the log, the challenge mode and the stored
 * progress are checked after each deed. The counts in `sights` also steer pressButton() towards
 * what has been pressed less.
 */
#include "playtest/Monkey.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <iostream>
#include <nlohmann/json.hpp>

#include "board/GameManager.h"
#include "board/KelmUtils.h"
#include "board/PanelTracker.h"
#include "board/PieceTracker.h"
#include "goals/WinningConditions.h"
#include "metagame/LController.h"
#include "metagame/LoadThisLevel.h"
#include "metagame/PowerCatalogue.h"
#include "platform/GameTime.h"
#include "platform/input/Input.h"
#include "platform/scene/Scenes.h"
#include "platform/storage/Prefs.h"
#include "playtest/Bot.h"
#include "playtest/Ledger.h"
#include "playtest/LevelPlay.h"
#include "playtest/Progress.h"
#include "playtest/Sandbox.h"
#include "playtest/Workers.h"
#include "services/StoreManager.h"
#include "tutorials/HelpManager.h"
#include "tutorials/NewUserHelp.h"

namespace {

constexpr int sittingMinutes = 10;
constexpr std::size_t rememberedDeeds = 20;

/// What a player who wants to get back to the map would press, most urgent first. Any close button comes before these.
constexpr std::array<std::string_view, 12> waysOut{"Advert_Collect", "okBtn",    "Boo_Conf_No", "Rating_No",
                                                   "ExitNo",         "CancelBT", "endgame",     "Quit_Yes",
                                                   "Exit",           "LC_Next",  "Menu_Play",   "Ingame_Exit"};

// Lower is more urgent: 0 for a close button or an object with a HelpContinue, 1 to 12 for the
// listed names in order, and 13 for anything else, which goToMap() leaves alone.
std::size_t rankAsWayOut(const Player::Reachable& button) {
    std::string name = button.object->name;
    // Looked up before the name is put in lower case, because the list is in mixed case.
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

bool takesSwaps() {
    return isInPlay() && !GameManager::gamePaused && !WinningConditions::obj->isGameOver;
}

// "Level12" becomes "Level", and a name of digits alone becomes empty.
std::string withoutNumber(const std::string& name) {
    return name.substr(0, name.find_last_not_of("0123456789") + 1);
}

}  // namespace

void Monkey::inventSave() {
    // One time in eight nothing is written, so the game also gets played from a new start.
    if (roll(8) == 0) return;
    // The early levels bring the tutorials and the unlock notices.
    constexpr std::array furthest{14, 56, 121};
    const int unlocked = 1 + roll(furthest.at(roll(furthest.size())));
    std::string stars;
    // One digit from 1 to 3 for each level below the furthest one: with 4 unlocked, three digits
    // such as 213.
    for (int level = 1; level < unlocked; ++level) stars += static_cast<char>('1' + roll(3));
    StoreManager::initKEYS();
    Prefs::setInt(StoreManager::levelsUnlockedStr, unlocked);
    Prefs::setString(StoreManager::levelstarsStr, stars);
    Prefs::setInt(StoreManager::levelsUnlockedDaillyChallenge, 1 + roll(21));
    Prefs::setInt(StoreManager::KEY_COINS, roll(3) == 0 ? roll(150) : 5000);
    Prefs::setInt(StoreManager::KEY_LIVES, roll(6));
    if (roll(2) == 0) StoreManager::saveBoosterArray(std::vector<int>(PowerSlot::Count));
}

// Launches the game on whatever is stored, so inventSave() has to come first. A failure is thrown
// again with the last deeds and the texts in view added, to show what led up to it.
void Monkey::play(int minutes) try {
    Sandbox::launchGame();
    Progress progress = Progress::stored();
    // The first ledger is taken once the game is launched. The lambda is mutable because it keeps
    // the latest ledger from one call to the next.
    Player::setWatcher([this, ledger = Ledger::now()]() mutable {
        const Ledger before = std::exchange(ledger, Ledger::now());
        for (const std::string& deal : ledger.dealsSince(before)) ++sights[deal];
        noteSurroundings();
        if (watcher) watcher();
    });
    while (GameTime::now() < minutes * 60) {
        (this->*pickDeed())();
        sandbox_.checkLog();
        if (isInPlay() && LController::ChallengeMode != (LoadThisLevel::lvlnum > LoadThisLevel::challengeOffset))
            throw PlaytestFailure("the challenge mode does not fit the level being played");
        progress = Progress::storedAfter(progress);
    }
    Player::setWatcher({});
} catch (const PlaytestFailure& failure) {
    throw PlaytestFailure(fmt::format("{}\n  after: {}\n  in view: {}", failure.what(), fmt::join(deeds_, ", "),
                                      fmt::join(Player::visibleTexts(), " | ")));
}

Monkey::Deed Monkey::pickDeed() {
    struct Habit {
        Deed deed;
        int weightInLevel, weightElsewhere;
    };
    // A weight of 0 rules a deed out: swipeCells() would throw without a level, so it has 0
    // elsewhere. The weights in a level add up to 203, so idle() with 55 comes up about 27 times
    // in 100.
    constexpr Habit habits[] = {
        {&Monkey::pressButton, 14, 90}, {&Monkey::pressAnywhere, 30, 20}, {&Monkey::dragAnywhere, 10, 15},
        {&Monkey::swipeCells, 40, 0},   {&Monkey::makeMatch, 40, 0},      {&Monkey::usePower, 8, 0},
        {&Monkey::idle, 55, 60},        {&Monkey::jumpClock, 2, 4},       {&Monkey::startLevel, 0, 14},
        {&Monkey::playWell, 2, 0},      {&Monkey::useUpLevel, 1, 0},      {&Monkey::startChallenge, 0, 2},
        {&Monkey::findWayToMap, 1, 2}};
    std::vector<int> weights;
    for (const Habit& habit : habits) weights.push_back(isInPlay() ? habit.weightInLevel : habit.weightElsewhere);
    return habits[std::discrete_distribution<>(weights.begin(), weights.end())(dice_)].deed;
}

Vec2 Monkey::anywhere() {
    return {roll(Screen::width()), roll(Screen::height())};
}

void Monkey::remember(const std::string& deed) {
    deeds_.push_back(fmt::format("{:.1f} {}", GameTime::now(), deed));
    if (deeds_.size() > rememberedDeeds) deeds_.pop_front();
}

void Monkey::noteSurroundings() {
    // A level is counted only when the scene's name changes, so starting over within the same
    // scene adds nothing.
    if (scene_ != Scenes::currentName()) {
        scene_ = Scenes::currentName();
        ++sights["scene " + scene_];
        if (KelmUtils::gm) ++sights[fmt::format("level {}", LoadThisLevel::lvlnum)];
    }
    // exchange() hands back the old step and stores the current one, so the count below goes to
    // the step just reached.
    if (std::exchange(tutorialStep_, NewUserHelp::CurrenthelpNumber) != NewUserHelp::CurrenthelpNumber)
        ++sights[fmt::format("tutorial step {}", tutorialStep_)];
}

void Monkey::press(const Player::Reachable& button, int times) {
    // Noted before the tap, so that a failure during the tap finds this button as the last deed.
    remember(button.object->name + (times > 1 ? " twice" : ""));
    ++sights["button " + withoutNumber(button.object->name)];
    Player::tapAt(button.point, times);
}

bool Monkey::pressNamed(const std::string& name) {
    const auto found = Player::reachable(name);
    if (!found.empty()) press(found[roll(static_cast<int>(found.size()))], roll(5) == 0 ? 2 : 1);
    return !found.empty();
}

// By kind, so that the map's many level buttons do not crowd out the others; and of two kinds the one less often
// pressed, so that backdrops and the banner do not either.
void Monkey::pressButton() {
    std::map<std::string, std::vector<std::string>> kinds;
    for (const Player::Reachable& button : buttons())
        kinds[withoutNumber(button.object->name)].push_back(button.object->name);
    // A frame passes even without a button to press, so that the game can move on to something
    // that has one.
    if (kinds.empty()) return Player::step();
    const auto anyKind = [&] { return std::next(kinds.begin(), roll(static_cast<int>(kinds.size()))); };
    const auto presses = [&](auto kind) {
        // The key has to match the one press() writes, or every kind would seem never to have been
        // pressed.
        const auto count = sights.find("button " + kind->first);
        return count == sights.end() ? 0 : count->second;
    };
    const auto one = anyKind(), other = anyKind();
    // With 9 and 2 presses the kind with 2 wins. A tie goes to the first draw, and both draws may
    // be the same kind.
    const auto& names = (presses(other) < presses(one) ? other : one)->second;
    pressNamed(names[roll(static_cast<int>(names.size()))]);
}

void Monkey::pressAnywhere() {
    const Vec2 point = anywhere();
    const SceneObject* hit = Input::objectAt(point);
    remember(hit ? hit->name : "nothing");
    Player::tapAt(point);
}

void Monkey::dragAnywhere() {
    remember("drag");
    const Vec2 from = anywhere(), to = anywhere();
    Player::drag(from, to, 1 + roll(20));
}

void Monkey::swipeCells() {
    const GameManager& gm = LevelPlay::gm();
    const Cell from{roll(gm.boardWidth), roll(gm.boardHeight)};
    const Cell to = roll(2) == 0 ? Cell{from.x + 1, from.y} : Cell{from.x, from.y + 1};
    // From the last column or row the neighbour can lie off the board; then no frame passes and
    // another deed is picked.
    if (!gm.board.contains(to)) return;
    remember("swipe");
    Player::drag(LevelPlay::pointOf(from), LevelPlay::pointOf(to), 2);
}

// Whether or not the board has come to rest.
void Monkey::makeMatch() {
    if (!isInPlay()) return;
    const Grid<Tile> tiles = LevelPlay::look();
    std::vector<Swap> swaps;
    for (const Board& from : LevelPlay::gm().board)
        for (const Board* to : from.allNeighbourBoards) swaps.push_back({from.arrayRef, to->arrayRef});
    // Shuffled so that the first swap worth something is a random one, not the first in board
    // order.
    std::ranges::shuffle(swaps, dice_);
    const auto match = std::ranges::find_if(swaps, [&](Swap swap) { return !!Forecast::worth(tiles, {}, swap); });
    if (match == swaps.end()) return;
    remember("match");
    Player::drag(LevelPlay::pointOf(match->from), LevelPlay::pointOf(match->to), 2);
}

void Monkey::usePower() {
    if (!pressNamed(StoreManager::powerKeys[powerOffers.at(roll(powerOffers.size())).slot])) return;
    Player::step(roll(60));
    // Without a confirmation to press, the power is followed by a swipe on the board. The level
    // may have ended during the steps above, hence the second test.
    if (!pressNamed("Boo_Conf_Yes") && isInPlay()) swipeCells();
}

void Monkey::idle() {
    Player::step(1 + roll(roll(10) == 0 ? 600 : 45));
}

void Monkey::jumpClock() {
    // In seconds: 90,000 are 25 hours, enough to land on another day in either direction.
    constexpr std::array jumps{-90'000, -1000, 400, 1000, 5000, 90'000};
    const int seconds = jumps.at(roll(jumps.size()));
    remember(fmt::format("clock {}", seconds));
    Sandbox::moveClock(seconds);
}

// Left to chance, the monkey would seldom get as far as a level.
void Monkey::startLevel() {
    // One press per call, so it can take several of these deeds to get from the menu into a level.
    // The level button is tried only when none of these three can be reached.
    for (const char* name : {"Menu_Play", "BOOSTER_BUY", "TR_Play"})
        if (pressNamed(name)) return;
    pressNamed(fmt::format("Level{}", Prefs::getInt(StoreManager::levelsUnlockedStr)));
}

void Monkey::startChallenge() {
    if (pressNamed("DailyChallenge")) Player::wait(1.5f);
    // Tried even if the first button was out of reach, as the challenges may be in view already.
    if (!pressNamed(fmt::format("DCLevel{}", Prefs::getInt(StoreManager::levelsUnlockedDaillyChallenge)))) return;
    Player::wait(2);
    pressNamed("TR_Play");
}

// Nor would it ever win one.
void Monkey::playWell() {
    Player::wait(1);
    // Asked after the wait, since the level can end or be paused during it.
    if (!isInPlay() || GameManager::gamePaused) return;
    remember("bot");
    Bot::play();
}

// Nor last until the moves or the time run out.
void Monkey::useUpLevel() {
    // Gives up after Player::patience, in case the level does not end. A timer game only needs
    // time to pass, so no matches are made there.
    for (const double start = GameTime::now(); takesSwaps() && GameTime::now() - start < Player::patience;) {
        if (!WinningConditions::obj->isTimerGame) makeMatch();
        Player::step(1 + roll(90));
    }
}

void Monkey::findWayToMap() {
    // isInPlay() is asked first because isSettled() throws without a level.
    if (!Player::waitUntil([] { return !isInPlay() || LevelPlay::isSettled(); }))
        throw PlaytestFailure("the board does not settle");
    goToMap();
}

void Monkey::goToMap() {
    remember("looks for the map");
    Player::wait(1);
    // Each round presses the most urgent way out and waits 1.5 seconds before the map is looked
    // for again. Rounds in which no button suits just wait, until twice the patience is used up.
    for (const double start = GameTime::now(); !isOnUsableMap(); Player::wait(1.5f)) {
        if (GameTime::now() - start > 2 * Player::patience)
            throw PlaytestFailure("there is no way to the map from " + Scenes::currentName());
        const auto found = buttons();
        const auto best = std::ranges::min_element(found, {}, rankAsWayOut);
        if (best != found.end() && rankAsWayOut(*best) <= waysOut.size()) press(*best);
    }
}

void releaseMonkeys(const SandboxOptions& sandbox, int minutes, bool details) {
    // A given data folder is played as it is, in this process and in one sitting, without an
    // invented save.
    if (!sandbox.dataFolder.empty()) {
        Sandbox game(sandbox);
        Monkey(game, sandbox.seed).play(minutes);
        return;
    }

    const auto sit = [&](int sitting) {
        Sandbox game({.seed = sandbox.seed + sitting, .windowSize = sandbox.windowSize});
        Monkey monkey(game, sandbox.seed + sitting);
        monkey.inventSave();
        // 25 minutes make (25 + 9) / 10 = 3 sittings, of 10, 10 and 5 minutes.
        monkey.play(std::min(sittingMinutes, minutes - sitting * sittingMinutes));
        return nlohmann::json(monkey.sights).dump();
    };
    int failures = 0;
    std::map<std::string, int> sights;
    runInProcesses((minutes + sittingMinutes - 1) / sittingMinutes, sit, [&](int sitting, const auto& answer) {
        // A failed sitting brings no sights. Its seed is the base seed plus its number, so a run
        // started with that seed has it as sitting 0.
        if (!answer) {
            ++failures;
            std::cerr << fmt::format("playtest: the monkey failed with --seed {}\n", sandbox.seed + sitting);
            return;
        }
        const nlohmann::json seen = nlohmann::json::parse(*answer);
        for (const auto& [sight, count] : seen.items()) sights[sight] += int(count);
    });
    // Printed before the failures are thrown, so the counts of the other sittings are not lost.
    if (details) std::cout << nlohmann::json(sights) << '\n';
    if (failures > 0) throw PlaytestFailure(fmt::format("{} sittings failed", failures));
    std::cout << fmt::format("The monkey played for {} minutes and broke nothing\n", minutes);
}
