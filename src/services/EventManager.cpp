/*
 * Keeps a list of listeners for each event name and delivers a dispatched event to them as a
 * message. Adding a listener first makes the name known, then stores the entry unless that object
 * already has one there. Dispatch looks the name up and sends to the entries that can receive at
 * that moment. The entries hold weak references, so destroyed objects simply stop matching until
 * the sweep in `update` drops them.
 */
#include "services/EventManager.h"

#include <algorithm>

#include "platform/Log.h"
#include "platform/scene/Scenes.h"

namespace {

// Matches live entries only: a null object matches nothing, not even entries whose listener is
// gone.
auto isFor(const SceneObject* object) {
    return [object](const EventListener& entry) { return entry.listener && entry.listener == object; };
}

bool understands(const SceneObject& object, const std::string& message) {
    return std::ranges::any_of(object.components(), [&](const auto& one) { return one->listensFor(message); });
}

}  // namespace

void EventManager::wake() {
    if (allowSingleton && created) {
        // The surviving manager reports this, so its own `allowWarningOutputs` decides whether the
        // line appears.
        if (instance) instance->warn("Only a single instance of " + object().name + " should exists!");
        object().destroy();
        return;
    }
    instance = this;
    if (allowSingleton) {
        object().keepAcrossScenes();
        created = true;
    }
}

void EventManager::update() {
    // The mark is not kept across scenes, so it turns null when its scene goes; the next frame
    // makes a new one and sweeps once.
    if (sceneMark_ || !allowAutoCleanUp) return;
    sceneMark_ = Scenes::create("EventManagerSceneMark");
    for (auto& [event, entries] : listeners)
        std::erase_if(entries, [](const EventListener& entry) { return !entry.listener; });
}

bool EventManager::addEventListener(const std::string& eventType, SceneObject* listener, const std::string& function) {
    if (eventType.empty() || !listener) {
        warn("Event Manager: AddListener failed due to no listener or event name specified.");
        return false;
    }
    recordEvent(eventType);
    return recordListener(eventType, *listener, function);
}

bool EventManager::recordEvent(const std::string& eventType) {
    // Leaves the list of a name that is already known untouched.
    listeners.try_emplace(eventType);
    return true;
}

bool EventManager::recordListener(const std::string& eventType, SceneObject& listener, const std::string& function) {
    // One entry per object and event: a second request with another function is refused, and the
    // first function stays.
    if (checkForListener(eventType, &listener)) {
        warn("Event Manager: Listener: " + listener.name + " is already in list for event: " + eventType);
        return false;
    }
    listeners[eventType].push_back({listener, function});
    return true;
}

bool EventManager::checkForListener(const std::string& eventType, const SceneObject* listener) const {
    return checkForEvent(eventType) && std::ranges::any_of(listeners.at(eventType), isFor(listener));
}

bool EventManager::removeEventListener(const std::string& eventType, const SceneObject* listener) {
    // The name stays known after its last listener goes, so a later dispatch reaches nobody but
    // does not warn.
    return checkForEvent(eventType) && std::erase_if(listeners.at(eventType), isFor(listener)) > 0;
}

void EventManager::removeAllEventListeners(const SceneObject* listener) {
    for (auto& [event, entries] : listeners) std::erase_if(entries, isFor(listener));
}

bool EventManager::dispatchEvent(const CustomEvent& evt) {
    if (!checkForEvent(evt.type)) {
        warn("Event Manager: Event \"" + evt.type + "\" triggered has no listeners!");
        return false;
    }
    // A copy, because a receiver may add or remove listeners.
    const std::vector<EventListener> entries = listeners.at(evt.type);
    if (allowDebugOutputs)
        Log::info("Event Manager: Event {} dispatched to {} {}", evt.type, entries.size(),
                  entries.size() == 1 ? "listener." : "listeners.");
    // Checked at the moment of sending, since an earlier receiver may have destroyed or
    // deactivated a later one. The count logged above includes the entries skipped here.
    for (const auto& [listener, function] : entries)
        if (listener && listener->isActiveInScene() && understands(*listener, function))
            listener->sendMessage(function, &evt);
    return false;
}

void EventManager::warn(const std::string& line) const {
    if (allowWarningOutputs) Log::warn("{}", line);
}
