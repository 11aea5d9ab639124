#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/scene/SceneObject.h"

/// Owns every object, under two nameless roots: the current scene's, and the one for what outlives scenes.
/// It takes their components through start, update and destruction. For the platform's own use.
class World final {
public:
    static SceneObject& sceneRoot();
    static SceneObject& keptRoot();

    /// Called when a component has been enabled: it is due a start, or its updates again.
    static void enlist(Component& component);
    static void runStarts();
    static void runUpdates();
    static void announceResize();

    static void condemn(SceneObject& object);
    static void destroyCondemned();

    static void replaceScene(const std::function<void(SceneObject&)>& build);
    static void clear();

private:
    static SceneObject& root(std::unique_ptr<SceneObject>& slot);
    /// Runs the last hooks of the object and everything under it.
    static void retire(SceneObject& object);
    static void takeDown(std::unique_ptr<SceneObject>& slot);

    static inline std::unique_ptr<SceneObject> scene_, kept_;
    static inline std::vector<Ref<Component>> starting_, updating_;
    static inline std::vector<Ref<SceneObject>> condemned_;
};
