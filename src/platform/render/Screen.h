#pragma once

#include <string>

#include "platform/Math.h"

/// The part of the window that the game fills: always portrait, from 9:16 to 9:21.
/// Screen points are in pixels from its bottom left corner.
namespace Screen {

inline constexpr int referenceWidth = 540;
inline constexpr int referenceHeight = 960;

int width();
int height();
Vec2 size();

/// Fits the screen into a window of that size and tells the components when it has changed.
void fitInto(int windowWidth, int windowHeight);
Vec2 windowSize();
/// The screen's bottom left corner within the window; the rest of the window is bars.
Vec2 corner();

/// Draws the whole window afresh and writes it as a PNG file.
[[nodiscard]] bool capture(const std::string& path);

}  // namespace Screen
