#pragma once

#include <cstdint>

/// Lets the monkey play on a real store and kills it without warning, so many times; game n has the seed + n.
/// Every other kill is aimed at a frame in which coins change hands.
///
/// Fails unless the store then opens, holds exactly what an undisturbed game with that seed held after the last whole
/// frame or the one that was cut short, and leads to a map where the wheel has paid what it owed.
void killGames(std::uint64_t seed, int times);
