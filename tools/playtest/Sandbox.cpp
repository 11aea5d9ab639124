/*
 * Puts the platform into a known state for one game and takes it down again. The settings it
 * changes, the clock shift among them, belong to the whole process, so two sandboxes alive
 * together would disturb each other. Logged errors pile up through the listener until `checkLog`
 * turns them into a failure.
 */
#include "playtest/Sandbox.h"

#include <cstdlib>
#include <filesystem>

#include "app/SceneList.h"
#include "platform/Clock.h"
#include "platform/Device.h"
#include "platform/GameTime.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/scene/MainLoop.h"
#include "platform/scene/Scenes.h"
#include "platform/storage/Prefs.h"
#include "services/Afresh.h"

namespace {

double clockShift = 0;

DateTime simulatedTime() {
    static const DateTime start = DateTime::from({.year = 2025, .month = 6, .day = 2, .hour = 10}).value_or(DateTime{});
    // After 90 seconds of game time and `moveClock(3600)`, the clock stands 3690 seconds past its
    // start.
    return start.plusSeconds(GameTime::now() + clockShift);
}

std::string makeTemporaryFolder() {
    // `mkdtemp` writes the real name over the X's, so it needs a string it may change, and
    // `pattern` is the folder's path afterwards.
    std::string pattern = std::filesystem::temp_directory_path() / "crumbleton-XXXXXX";
    if (!mkdtemp(pattern.data())) throw PlaytestFailure("cannot make a temporary folder");
    return pattern;
}

}  // namespace

Sandbox::Sandbox(const SandboxOptions& options) : ownFolder_(options.dataFolder.empty() ? makeTemporaryFolder() : "") {
    // First, so that an error while the store opens fails the run too.
    Log::setListener(Log::Level::Error, [this](Log::Level, const std::string& line) { errors_.push_back(line); });
    Device::setDataFolder(ownFolder_.empty() ? options.dataFolder : ownFolder_);
    Device::setAddressOpener([](const std::string& address) { Log::info("Would open {}", address); });
    if (ownFolder_.empty()) Prefs::open(Device::dataFolder() + Prefs::fileName);
    Random::seed(options.seed);
    Screen::fitInto(options.windowSize.x, options.windowSize.y);
    clockShift = 0;
    Clock::replace(simulatedTime);
    // Comes last, so that whatever it runs finds the new folder, seed, screen and clock in place.
    Afresh::run();
}

Sandbox::~Sandbox() {
    // The game goes first, while its preferences and clock still exist. The listener holds `this`
    // and must be gone before the object is.
    MainLoop::shutDown();
    Prefs::close();
    Clock::replace({});
    Log::setListener(Log::Level::Error, {});
    // With an error code `remove_all` reports a failure without throwing; an exception leaving a
    // destructor would end the process.
    std::error_code ignored;
    if (!ownFolder_.empty()) std::filesystem::remove_all(ownFolder_, ignored);
}

void Sandbox::launchGame() {
    defineScenes();
    Scenes::load(startSceneName);
    MainLoop::step();
}

void Sandbox::moveClock(double seconds) {
    clockShift += seconds;
}

void Sandbox::checkLog() {
    // Excuses are kept, so they also cover errors logged after this call.
    for (const std::string& text : excused_)
        std::erase_if(errors_, [&](const std::string& error) { return error.find(text) != std::string::npos; });
    // Only the first error is named, but the list is emptied, so the next call starts from
    // nothing.
    if (!errors_.empty()) throw PlaytestFailure("the game logged an error: " + std::exchange(errors_, {}).front());
}
