#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Math.h"

class SceneObject;

/// What a player can do: wait, look, and use the pointer and the keys. Points are screen pixels from the bottom left.
namespace Player {

inline constexpr float patience = 120;

void step(int frames = 1);
void wait(float seconds);
/// Steps until the condition holds; false when it still does not after `limit` seconds.
[[nodiscard]] bool waitUntil(const std::function<bool()>& condition, float limit = patience);
/// Runs after every step, for a tool that watches or draws each frame.
void setWatcher(std::function<void()> watcher);

/// An object that a press would land on, and where to press.
struct Reachable {
    SceneObject* object;
    Vec2 point;
    Vec2 size;
};

/// All of them, nearest first; with a name, only those of that name.
std::vector<Reachable> reachable(std::string_view name = {});
bool canReach(std::string_view name);
/// Waits until an object of that name can be reached and has come to rest. Throws when `limit` seconds pass first.
Vec2 until(std::string_view name, float limit = patience);
/// The texts on the screen, in the order of the scene.
std::vector<std::string> visibleTexts();

/// Presses are a tenth of a second apart.
void tapAt(Vec2 point, int times = 1);
void tap(std::string_view name, int times = 1);
void drag(Vec2 from, Vec2 to, int frames = 6);
void pressKey(const std::string& key);

}  // namespace Player
