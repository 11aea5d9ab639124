#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <random>
#include <string>

#include "playtest/Player.h"

class Sandbox;
struct SandboxOptions;

/// A player without a plan: it presses, drags, waits and moves the clock at random. Its seed decides all that it does.
class Monkey final {
public:
    Monkey(Sandbox& sandbox, std::uint64_t seed) : sandbox_(sandbox), dice_(seed) {}

    /// How often it has met each scene, button, level, tutorial step, purchase and power.
    std::map<std::string, int> sights;
    /// Optional: runs after every frame of `play`.
    std::function<void()> watcher;

    /// Stores a game in progress or, now and then, nothing.
    void inventSave();
    /// Launches the game and plays it. Fails on a logged error, a board that does not settle, a screen with no way back
    /// to the map, a count below zero, progress that goes down, and coins that do not match the goods.
    void play(int minutes);

    // Single deeds, for tools with a plan of their own.
    void pressButton();
    void makeMatch();
    void usePower();
    /// Fails when no press leads back to a map that can be used.
    void goToMap();

private:
    using Deed = void (Monkey::*)();

    Deed pickDeed();
    void pressAnywhere();
    void dragAnywhere();
    void swipeCells();
    void idle();
    void jumpClock();
    void startLevel();
    void startChallenge();
    void playWell();
    void useUpLevel();
    void findWayToMap();

    int roll(int sides) { return static_cast<int>(dice_() % static_cast<unsigned>(sides)); }
    Vec2 anywhere();
    void press(const Player::Reachable& button, int times = 1);
    bool pressNamed(const std::string& name);
    void remember(const std::string& deed);
    void noteSurroundings();

    Sandbox& sandbox_;
    std::mt19937_64 dice_;
    std::deque<std::string> deeds_;
    std::string scene_;
    int tutorialStep_ = 0;
};

/// Plays at random for so many minutes of game time, in sittings of ten minutes on all cores. Sitting n has the
/// sandbox's seed + n, and its seed alone decides the save it starts from. With a data folder there is one sitting, on
/// that folder's save. With `details` it prints what the monkeys have met, and how often.
void releaseMonkeys(const SandboxOptions& sandbox, int minutes, bool details);
