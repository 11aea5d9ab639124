#pragma once

#include <cstdint>

/// The game's one source of chance. One seed always gives the same game.
namespace Random {

void seed(std::uint64_t seed);
/// A whole number from `from` up to but not including `below`; `from` when that range is empty.
int range(int from, int below);
/// A number from `from` to `to`.
float range(float from, float to);

/// One element of a list that is not empty.
template <class List>
const auto& pick(const List& list) {
    return list[range(0, static_cast<int>(list.size()))];
}

}  // namespace Random
