/*
 * Keeps a component's hooks in step with its object. `followObject` compares the wanted state with
 * the flags and runs only the hooks for a change, so calling it again is harmless. Routines and
 * delayed calls are passed to `Scheduler` with this component as their owner.
 */
#include "platform/scene/Component.h"

#include "platform/GameTime.h"
#include "platform/scene/Guarded.h"
#include "platform/scene/Scheduler.h"
#include "platform/scene/World.h"

void Component::setEnabled(bool enabled) {
    enabled_ = enabled;
    // Before the component has woken only the flag is stored; `followObject` reads it once the
    // object becomes active.
    if (object_ && awake_) followObject();
}

void Component::followObject() {
    // `awake_` is set before the hook runs, so a `setEnabled` inside `wake` cannot wake it twice.
    if (object_->isActiveInScene() && !std::exchange(awake_, true)) guarded([this] { wake(); });

    // Worked out after `wake`, which may have changed either condition.
    const bool shouldRun = enabled_ && object_->isActiveInScene();
    if (std::exchange(running_, shouldRun) == shouldRun) return;
    if (shouldRun) World::enlist(*this);
    guarded([&] { shouldRun ? onEnable() : onDisable(); });
}

void Component::startRoutine(Routine routine, std::string_view tag) {
    Scheduler::startRoutine(*this, std::move(routine), tag);
}

void Component::stopRoutines(std::string_view tag) {
    Scheduler::stopRoutines(*this, tag);
}

void Component::stopAllRoutines() {
    // Makes every routine started so far belong to an earlier epoch, without searching for them.
    ++routineEpoch_;
}

void Component::callAfter(float delay, std::function<void()> action, std::string_view tag) {
    // The interval of 0 marks a call that runs once.
    Scheduler::addCall(*this, delay, 0, std::move(action), tag);
}

void Component::callRepeating(float firstDelay, float interval, std::function<void()> action, std::string_view tag) {
    Scheduler::addCall(*this, firstDelay, GameTime::framesFor(interval), std::move(action), tag);
}

void Component::cancelCalls(std::string_view tag) {
    Scheduler::cancelCalls(*this, tag);
}

void Component::cancelAllCalls() {
    Scheduler::cancelAllCalls(*this);
}

void Component::listen(std::string message, std::function<void(const std::any&)> receiver) {
    receivers_.push_back({std::move(message), std::move(receiver)});
}
