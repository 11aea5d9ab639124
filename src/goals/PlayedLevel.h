#pragma once

#include <string>

/// Whether the level being played is a challenge, and which one, counted from 1.
bool isChallenge();
int challengeNumber();

/// As in "Level 7", for the level that the map's target board chose. A challenge goes by its own number.
std::string levelTitle();
