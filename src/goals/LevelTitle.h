#pragma once

#include <string>

/// As in "Level 7", for the level that the map's target board chose. A challenge goes by its own number.
std::string levelTitle();
