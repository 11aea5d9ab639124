/*
 * Carries out a script line by line against the running game. `runScript` wraps each line in an
 * `Arguments`, finds the handler by the first word, and the handler then takes its own words from
 * the same stream in order. What remains in the stream afterwards shows whether the line said too
 * much. Handlers report trouble by throwing, and `runScript` adds the line and its number to the
 * message.
 */
#include "playtest/Script.h"

#include <fmt/core.h>

#include <algorithm>
#include <functional>
#include <iomanip>
#include <iostream>
#include <map>
#include <sstream>

#include "platform/render/Screen.h"
#include "platform/storage/Prefs.h"
#include "playtest/Bot.h"
#include "playtest/LevelPlay.h"
#include "playtest/Lookout.h"
#include "playtest/Player.h"
#include "playtest/Sandbox.h"
#include "playtest/State.h"

namespace {

using nlohmann::json;

/// What follows the first word of a line.
class Arguments final {
public:
    explicit Arguments(const std::string& line) : words_(line) {}

    /// Double quotes keep a word with blanks together.
    std::string word() {
        std::string value;
        // From `"Play again" 2` this takes `Play again` and leaves the 2 for the next call.
        if (!(words_ >> std::quoted(value))) throw PlaytestFailure("a word is missing");
        return value;
    }

    template <class Number>
    Number number() {
        Number value{};
        // Reading a whole number from `1.5` succeeds with 1 and leaves `.5` behind, which
        // `runScript` then rejects as an excess argument.
        if (!(words_ >> value)) throw PlaytestFailure("a number is missing");
        return value;
    }

    /// Scripts count pixels as a picture viewer does, from the window's top left corner.
    Vec2 pixel() {
        const Vec2 inWindow{number<float>(), number<float>()};
        // In a window 800 high, a y of 30 from the top becomes 770 from the bottom. Subtracting
        // the corner then leads from window to screen coordinates.
        return Vec2{inWindow.x, Screen::windowSize().y - inWindow.y} - Screen::corner();
    }

    Cell cell() { return {number<int>(), number<int>()}; }

    json value() {
        // Takes all that is left, blanks included, so a value can only be the last argument. An
        // empty rest is not valid JSON and makes `parse` throw.
        std::string rest;
        std::getline(words_, rest);
        return json::parse(rest);
    }

    // Skips blanks first, so that spaces at the end of a line do not count as another argument.
    bool areUsedUp() { return (words_ >> std::ws).eof(); }

private:
    std::istringstream words_;
};

std::string printed(const json& value) {
    // Texts may hold bytes that are not valid UTF-8. By default `dump` throws on them; here they
    // are replaced.
    return value.dump(-1, ' ', false, json::error_handler_t::replace);
}

void storePreference(Arguments& arguments) {
    const std::string key = arguments.word();
    // The JSON type decides how it is stored: `"5"` in quotes becomes a string, a bare 5 a number.
    if (const json value = arguments.value(); value.is_string())
        Prefs::setString(key, value);
    else
        Prefs::setInt(key, value);
}

void tap(Arguments& arguments) {
    const std::string name = arguments.word();
    Player::tap(name, arguments.areUsedUp() ? 1 : arguments.number<int>());
}

void drag(Arguments& arguments) {
    // Read in a statement of its own, because C++ does not fix the order in which function
    // arguments are evaluated; two reads within one call could swap the ends. `swipe` and `watch`
    // keep to this as well.
    const Vec2 from = arguments.pixel();
    Player::drag(from, arguments.pixel());
}

void swipe(Arguments& arguments) {
    const Cell from = arguments.cell();
    LevelPlay::swipe(from, arguments.cell());
}

void takePicture(Arguments& arguments) {
    if (!Screen::capture(arguments.word())) throw PlaytestFailure("the picture cannot be written");
}

void expect(Arguments& arguments) {
    const json::json_pointer path(arguments.word());
    const json wanted = arguments.value();
    const json state = describeState();
    // A path that does not exist counts as null, so `expect /level null` passes while there is no
    // level.
    const json found = state.contains(path) ? state[path] : json();
    // A single value may also be one of a list: `expect /buttons "Play"` passes when that name is
    // among others. A wanted list has to equal the found one as a whole.
    const bool isInList =
        found.is_array() && !wanted.is_array() && std::find(found.begin(), found.end(), wanted) != found.end();
    if (found != wanted && !isInList) throw PlaytestFailure("it is " + printed(found));
}

void watch(Arguments& arguments, Lookout& lookout) {
    std::string text = arguments.word();
    const auto delay = arguments.number<float>();
    lookout.watchFor(std::move(text), delay, arguments.word());
}

const std::map<std::string, std::function<void(Arguments&)>> plainCommands{
    {"pref", storePreference},
    {"wait", [](Arguments& arguments) { Player::wait(arguments.number<float>()); }},
    {"until", [](Arguments& arguments) { Player::until(arguments.word()); }},
    {"tap", tap},
    {"cell", [](Arguments& arguments) { LevelPlay::tapCell(arguments.cell()); }},
    {"swipe", swipe},
    {"settle", [](Arguments&) { LevelPlay::settle(); }},
    {"bot", [](Arguments&) { Bot::play(); }},
    {"drag", drag},
    {"key", [](Arguments& arguments) { Player::pressKey(arguments.word()); }},
    {"clock", [](Arguments& arguments) { Sandbox::moveClock(arguments.number<double>()); }},
    {"shot", takePicture},
    {"expect", expect},
    {"state", [](Arguments&) { std::cout << printed(describeState()) << std::endl; }},
};

}  // namespace

void runScript(std::istream& script, Sandbox& sandbox) {
    Lookout lookout;
    // A copy, because the `watch` command refers to this call's `lookout` and must not outlive it
    // in the shared table.
    auto commands = plainCommands;
    commands["watch"] = [&](Arguments& arguments) { watch(arguments, lookout); };

    bool isLaunched = false;
    int lineNumber = 0;
    for (std::string line; std::getline(script, line);) {
        ++lineNumber;
        try {
            Arguments arguments(line);
            // An empty line is treated like a comment, as there is no first word to read.
            const std::string name = arguments.areUsedUp() ? "#" : arguments.word();
            if (name.starts_with('#')) continue;
            const auto command = commands.find(name);
            if (command == commands.end()) throw PlaytestFailure("there is no such command");

            // The exchange is reached only when the name is none of the three, so those leave the
            // game unlaunched. With `pref`, `clock`, `tap`, the launch comes right before the tap
            // and finds the preference and the clock already set.
            if (name != "pref" && name != "clock" && name != "watch" && !std::exchange(isLaunched, true))
                Sandbox::launchGame();
            command->second(arguments);
            if (!arguments.areUsedUp()) throw PlaytestFailure("the line goes on after its last argument");
            // Asked after every command, so that an error is blamed on the line during which it
            // was logged.
            sandbox.checkLog();
        } catch (const std::exception& failure) {
            throw PlaytestFailure(fmt::format("line {}: {}: {}", lineNumber, line, failure.what()));
        }
    }
    // Stands outside the `try`, so a failure from here names no line.
    lookout.expectAllSeen();
}
