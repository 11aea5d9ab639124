#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/SceneObject.h"

/// A scene on its way in.
struct SceneLoad {
    /// From 0 to 1.
    float progress = 0;
};

/// Scenes by name, and look-ups in the one that is loaded. Look-ups see active objects only, those kept across scenes
/// included, and give null when there is no match.
namespace Scenes {

/// `build` adds the scene's objects to `root`. They wake in the order of the tree once it returns, and then start.
void define(std::string name, std::function<void(SceneObject& root)> build);
/// Replaces the current scene at the end of this frame.
void load(const std::string& name);
/// Lets the current scene run on for a few frames while the pictures are read in.
std::shared_ptr<const SceneLoad> loadInBackground(const std::string& name);
const std::string& currentName();
/// For the main loop: moves a background load on, and changes the scene when one is due.
void carryOutLoad();
/// For the main loop: forgets the current scene's name and any load that is due.
void reset();

/// A new, empty object at the top of the current scene.
SceneObject& create(std::string name, Vec3 position = Vec3{0});

SceneObject* find(std::string_view name);
SceneObject* findWithTag(std::string_view tag);
/// Every active object, parents before their children.
std::vector<SceneObject*> activeObjects();

template <class T>
std::vector<T*> findComponents() {
    std::vector<T*> found;
    for (const SceneObject* object : activeObjects())
        if (T* match = object->get<T>()) found.push_back(match);
    return found;
}

template <class T>
T* findComponent() {
    const auto found = findComponents<T>();
    return found.empty() ? nullptr : found.front();
}

}  // namespace Scenes
