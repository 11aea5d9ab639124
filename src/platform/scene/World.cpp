/*
 * Takes components from their start through their updates to their last hooks, and replaces the
 * trees they live in. Hooks may enable components or condemn objects while a list is being worked
 * through, so the lists are either swapped out first or walked by index up to a fixed count. Their
 * references can be empty by the time they are reached and are tested first.
 */
#include "platform/scene/World.h"

#include "platform/scene/Guarded.h"
#include "platform/scene/Scheduler.h"

SceneObject& World::sceneRoot() {
    return root(scene_);
}

SceneObject& World::keptRoot() {
    return root(kept_);
}

SceneObject& World::root(std::unique_ptr<SceneObject>& slot) {
    if (!slot) {
        slot = std::make_unique<SceneObject>("");
        slot->isRoot_ = true;
        slot->refreshActivity();
    }
    return *slot;
}

void World::enlist(Component& component) {
    // A component passes here twice on its way in: first to await its start, then from runStarts
    // to join the updates. The flag keeps it from being listed there twice.
    if (!component.started_)
        starting_.emplace_back(component);
    else if (component.wantsUpdates_ && !std::exchange(component.listedForUpdates_, true))
        updating_.emplace_back(component);
}

void World::runStarts() {
    // A start may enable more components; they join the emptied list and start in this same call.
    while (!starting_.empty()) {
        for (Component* component : std::exchange(starting_, {})) {
            // One that was disabled while waiting is dropped with started_ still false, so
            // enabling it again earns it a start.
            if (!component || !component->running_ || std::exchange(component->started_, true)) continue;
            enlist(*component);
            guarded([&] { component->start(); });
        }
    }
}

void World::runUpdates() {
    for (std::size_t i = 0, count = updating_.size(); i < count; ++i)
        if (Component* component = updating_[i]; component && component->running_)
            guarded([&] { component->update(); });

    std::erase_if(updating_, [](Component* component) {
        // Clearing the flag of a component that leaves the list lets enlist add it again later.
        if (component) component->listedForUpdates_ = component->running_ && component->wantsUpdates_;
        return !component || !component->listedForUpdates_;
    });
}

void World::announceResize() {
    for (const SceneObject* top : {&sceneRoot(), &keptRoot()})
        for (Component* component : top->getAllInChildren<Component>())
            if (component->started_) guarded([&] { component->onScreenResized(); });
}

void World::condemn(SceneObject& object) {
    condemned_.emplace_back(object);
}

void World::retire(SceneObject& object) {
    object.setDormant(true);
    // Only components that woke get onDestroy, and the exchange makes sure they get it once.
    for (Component* component : object.getAllInChildren<Component>())
        if (std::exchange(component->awake_, false)) guarded([&] { component->onDestroy(); });
    // A routine's locals may refer to its component, so they must go first.
    Scheduler::freeEndedRoutines();
}

void World::destroyCondemned() {
    while (!condemned_.empty()) {
        for (SceneObject* object : std::exchange(condemned_, {})) {
            if (!object) continue;
            retire(*object);
            // Nothing keeps the pointer that detach returns, so the object is freed here with all
            // its children.
            object->detach();
        }
    }
}

void World::takeDown(std::unique_ptr<SceneObject>& slot) {
    if (slot) retire(*slot);
    slot.reset();
}

void World::replaceScene(const std::function<void(SceneObject&)>& build) {
    takeDown(scene_);
    SceneObject& scene = sceneRoot();
    scene.setDormant(true);
    guarded([&] { build(scene); });
    scene.setDormant(false);
}

void World::clear() {
    // The trees go before the lists, since last hooks may still add to them.
    takeDown(scene_);
    takeDown(kept_);
    starting_.clear();
    updating_.clear();
    condemned_.clear();
}
