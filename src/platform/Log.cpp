/*
 * Sends a line to two independent outlets, the terminal and an optional listener, each with its
 * own test of the level. isWanted combines the two tests, which lets Log::info skip the formatting
 * when neither outlet would take the line.
 */
#include "platform/Log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_sinks.h>

#include "Settings.h"

namespace {

Log::Level listenerLevel = Log::Level::Error;
std::function<void(Log::Level, const std::string&)> currentListener;

bool isPrinted(Log::Level level) {
    // Warnings and errors are printed whatever the setting says.
    return level != Log::Level::Info || Settings::infoLog;
}
bool isHeard(Log::Level level) {
    return currentListener && level >= listenerLevel;
}

spdlog::logger& terminal() {
    static spdlog::logger logger = [] {
        spdlog::logger made("game", std::make_shared<spdlog::sinks::stderr_sink_mt>());
        made.set_pattern("%l: %v");
        return made;
    }();
    return logger;
}

}  // namespace

bool Log::isWanted(Level level) {
    return isPrinted(level) || isHeard(level);
}

void Log::write(Level level, const std::string& line) {
    // Indexed by the number of the Level, so the order must match that enumeration: Warning is 1
    // and picks warn.
    constexpr spdlog::level::level_enum levels[] = {spdlog::level::info, spdlog::level::warn, spdlog::level::err};
    if (isPrinted(level)) terminal().log(levels[static_cast<int>(level)], line);
    if (isHeard(level)) currentListener(level, line);
}

void Log::setListener(Level lowest, std::function<void(Level, const std::string&)> listener) {
    listenerLevel = lowest;
    currentListener = std::move(listener);
}
