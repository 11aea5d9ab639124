#pragma once

#include <map>
#include <string>
#include <vector>

/// What the player has earned and must never lose: the unlocked levels, the stars and the best scores.
class Progress final {
public:
    /// Throws a `PlaytestFailure` when any stored count is below zero.
    static Progress stored();
    /// Also throws when anything is lower now than it was in `earlier`.
    static Progress storedAfter(const Progress& earlier);

private:
    std::map<std::string, std::vector<int>> earned_;
};
