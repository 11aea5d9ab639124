#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "platform/scene/Ref.h"

/// An event with one argument and any number of listeners, each added and removed by its owner.
template <class Argument>
class Multicast final {
public:
    template <class T>
    void add(T* owner, void (T::*handler)(Argument)) {
        listeners_.push_back({owner, [owner, handler](Argument value) { (owner->*handler)(value); }});
    }

    void remove(const Referable* owner) {
        std::erase_if(listeners_, [owner](const Listener& one) { return !one.owner || one.owner == owner; });
    }

    void raise(Argument value) const {
        // A copy, because a handler may add or remove listeners.
        for (const Listener& listener : std::vector(listeners_))
            if (listener.owner) listener.handle(value);
    }

private:
    struct Listener {
        Ref<const Referable> owner;
        std::function<void(Argument)> handle;
    };

    std::vector<Listener> listeners_;
};
