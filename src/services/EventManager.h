#pragma once

#include <any>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/scene/Component.h"

/// A named event with any arguments. Receivers get a `const CustomEvent*` as their message's argument.
struct CustomEvent {
    explicit CustomEvent(std::string eventName) : type(std::move(eventName)) {}

    std::string type;
    std::map<std::string, std::any> arguments;
};

/// The place for the names of a game's own events.
struct CustomEvents final : CustomEvent {
    static constexpr const char* event01 = "testevent";

    using CustomEvent::CustomEvent;
};

/// An object's entry for one event: the message it wants to be sent.
struct EventListener {
    Ref<SceneObject> listener;
    std::string function;
};

/// A registry in which any object can ask to be told of named events.
class EventManager final : public Component {
public:
    static inline Ref<EventManager> instance;
    /// The one that lives for the whole run has woken; any later one goes.
    static inline bool created = false;

    /// There is only one, and it lives for the whole run.
    bool allowSingleton = true;
    bool allowWarningOutputs = true;
    bool allowDebugOutputs = true;
    /// Forgets destroyed objects after each change of scene.
    bool allowAutoCleanUp = true;

    bool addEventListener(const std::string& eventType, SceneObject* listener, const std::string& function);
    bool removeEventListener(const std::string& eventType, const SceneObject* listener);
    void removeAllEventListeners(const SceneObject* listener);
    /// Always answers false.
    bool dispatchEvent(const CustomEvent& evt);
    bool checkForEvent(const std::string& eventType) const { return listeners.contains(eventType); }
    bool checkForListener(const std::string& eventType, const SceneObject* listener) const;
    bool deleteEvent(const std::string& eventType) { return listeners.erase(eventType) > 0; }
    bool recordEvent(const std::string& eventType);
    bool recordListener(const std::string& eventType, SceneObject& listener, const std::string& function);

private:
    void wake() override;
    void update() override;
    void warn(const std::string& line) const;

    std::map<std::string, std::vector<EventListener>> listeners;
    /// An empty object that goes when its scene does, which is how a change of scene is noticed.
    Ref<SceneObject> sceneMark_;
};
