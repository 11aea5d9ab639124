#pragma once

inline constexpr const char* startSceneName = "Start";

/// Makes every scene of the game known by its name.
void defineScenes();
