#pragma once

#include <nlohmann/json.hpp>

/// What a script can ask about: the scene, the time, the preferences, what is on the screen, and the level.
nlohmann::json describeState();
