#pragma once

#include <string>

#include "platform/Math.h"

/// Where the window, or a tool in its place, hands in what the player does. The game sees it in the next frame; a
/// press and its release never fall into the same one.
namespace InputFeed {

void pointerMoved(Vec2 pixel);
void pointerDown(Vec2 pixel);
void pointerUp(Vec2 pixel);
/// The finger has been lifted, or the mouse has left the window: nothing is under the pointer any more.
void pointerLeft();
void keyDown(const std::string& key);
void keyUp(const std::string& key);

/// For the main loop.
void deliver();
void reset();

}  // namespace InputFeed
