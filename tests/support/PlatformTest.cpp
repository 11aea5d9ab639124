/*
 * Runs each test in a sandbox and records what the game logs and plays. Steps, waits and pointer
 * input pass straight on to Player, and the listeners set in the constructor fill the lists that
 * takeError, wasLogged and the destructor look through.
 */
#include "support/PlatformTest.h"

#include <algorithm>

#include "platform/Log.h"
#include "platform/audio/Speaker.h"
#include "playtest/Player.h"
#include "services/Afresh.h"

namespace {

auto holding(std::string_view text) {
    return [text](const std::string& line) { return line.find(text) != std::string::npos; };
}

}  // namespace

PlatformTest::PlatformTest() {
    Log::setListener(Log::Level::Info, [this](Log::Level level, const std::string& line) {
        lines_.push_back(line);
        if (level == Log::Level::Error) errors_.push_back(line);
    });
    Speaker::setListener([this](const std::string& clipName) { sounds.push_back(clipName); });
}

PlatformTest::~PlatformTest() {
    // The sandbox goes first, so that errors logged while it shuts down are still reported below.
    sandbox_.reset();
    Speaker::setListener({});
    for (const std::string& error : errors_) ADD_FAILURE() << "The log holds an error: " << error;
}

void PlatformTest::loadScene(std::function<void(SceneObject&)> build) {
    Scenes::define("Test", Afresh::sceneBuiltBy(std::move(build)));
    Scenes::load("Test");
    step();
}

void PlatformTest::startGame() {
    Sandbox::launchGame();
    // A failed ASSERT leaves only this function, so a fixture that calls it from its constructor
    // carries on.
    ASSERT_TRUE(waitUntil([] { return Scenes::currentName() == "MainMenu"; }));
}

void PlatformTest::step(int frames) {
    Player::step(frames);
}

void PlatformTest::wait(float seconds) {
    Player::wait(seconds);
}

bool PlatformTest::waitUntil(const std::function<bool()>& condition, float limit) {
    return Player::waitUntil(condition, limit);
}

void PlatformTest::tap(std::string_view name) {
    Player::tap(name);
}

void PlatformTest::drag(Vec2 from, Vec2 to) {
    Player::drag(from, to);
}

void PlatformTest::moveClock(double seconds) {
    Sandbox::moveClock(seconds);
}

bool PlatformTest::takeError(std::string_view text) {
    // Takes out every match, so a second call for the same text is false until it is logged again.
    // The line stays in lines_, where wasLogged still finds it.
    return std::erase_if(errors_, holding(text)) > 0;
}

bool PlatformTest::wasLogged(std::string_view text) const {
    return std::ranges::any_of(lines_, holding(text));
}
