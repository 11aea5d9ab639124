#pragma once

#include <string>

/// Whether the level being played is a challenge. This goes by its number and not by the map's challenge mode, which a
/// close button pressed just as the level starts can switch off.
bool isChallenge();
int challengeNumber();

/// As in "Level 7", for the level that the map's target board chose. A challenge goes by its own number.
std::string levelTitle();
