#pragma once

#include <any>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/Ref.h"
#include "platform/scene/Routine.h"

class SceneObject;

/// A piece of behaviour on a scene object. It wakes when its object first becomes active, and starts before its
/// first frame. Constructors only set fields: `object()` is not there yet.
class Component : public Referable {
public:
    virtual ~Component() = default;

    SceneObject& object() const { return *object_; }

    bool isEnabled() const { return enabled_; }
    /// A disabled component gets no start, update or pointer hooks and is not drawn; its routines and calls go on.
    void setEnabled(bool enabled);

    /// Runs the routine at once up to its first wait. It ends when this object is deactivated or destroyed, and does
    /// not start at all on an inactive object.
    void startRoutine(Routine routine, std::string_view tag = {});
    void stopRoutines(std::string_view tag);
    void stopAllRoutines();

    /// Delayed calls also run on an inactive object. They end when it is destroyed.
    void callAfter(float delay, std::function<void()> action, std::string_view tag = {});
    void callRepeating(float firstDelay, float interval, std::function<void()> action, std::string_view tag = {});
    template <class T>
    void callAfter(float delay, void (T::*method)(), std::string_view tag = {}) {
        callAfter(delay, bound(method), tag);
    }
    template <class T>
    void callRepeating(float firstDelay, float interval, void (T::*method)(), std::string_view tag = {}) {
        callRepeating(firstDelay, interval, bound(method), tag);
    }
    void cancelCalls(std::string_view tag);
    void cancelAllCalls();

    /// Receives the messages and animation events of that name sent to this object. May be called in a constructor.
    void listen(std::string message, std::function<void(const std::any& argument)> receiver);
    template <class T>
    void listen(std::string message, void (T::*method)()) {
        listen(std::move(message), [call = bound(method)](const std::any&) { call(); });
    }
    bool listensFor(std::string_view message) const {
        for (const Receiver& receiver : receivers_)
            if (receiver.message == message) return true;
        return false;
    }

protected:
    virtual void wake() {}
    virtual void onEnable() {}
    virtual void start() {}
    /// Once a frame. Overrides must not call this one: it is how the loop learns that there is nothing to do.
    virtual void update() { wantsUpdates_ = false; }
    virtual void onDisable() {}
    virtual void onDestroy() {}
    virtual void onScreenResized() {}

    // These need a `BoxCollider` on the same object.
    virtual void onPointerEnter() {}
    virtual void onPointerExit() {}
    virtual void onPointerDown() {}
    /// Every frame between the press on this object and the release.
    virtual void onPointerDrag() {}
    /// Pressed and released on this object; comes just before `onPointerUp`.
    virtual void onClick() {}
    /// The press that began on this object has ended, wherever the pointer is now.
    virtual void onPointerUp() {}

private:
    friend class SceneObject;
    friend class Scheduler;
    friend class Pointer;
    friend class World;

    struct Receiver {
        std::string message;
        std::function<void(const std::any&)> receive;
    };

    template <class T>
    std::function<void()> bound(void (T::*method)()) {
        return [self = static_cast<T*>(this), method] { (self->*method)(); };
    }

    /// Runs whichever of wake, enable and disable the state of the object calls for.
    void followObject();

    SceneObject* object_ = nullptr;
    std::vector<Receiver> receivers_;
    unsigned routineEpoch_ = 0;  // routines of an earlier epoch have been stopped
    bool enabled_ = true;
    bool awake_ = false;
    bool running_ = false;
    bool started_ = false;
    bool wantsUpdates_ = true;
    bool listedForUpdates_ = false;
};
