#pragma once

#include <fmt/core.h>

#include <functional>
#include <string>
#include <utility>

/// The three-level log on standard error. Information lines are off unless the build asks for them.
namespace Log {

enum class Level { Info, Warning, Error };

bool isWanted(Level level);
void write(Level level, const std::string& line);

/// Lets a test or a tool hear every line from `lowest` up, whether it is printed or not.
void setListener(Level lowest, std::function<void(Level, const std::string&)> listener);

template <class... Args>
void info(fmt::format_string<Args...> format, Args&&... args) {
    if (isWanted(Level::Info)) write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void warn(fmt::format_string<Args...> format, Args&&... args) {
    write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void error(fmt::format_string<Args...> format, Args&&... args) {
    write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace Log
