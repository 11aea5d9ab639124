#pragma once

#include <concepts>
#include <cstddef>
#include <functional>
#include <memory>
#include <type_traits>
#include <typeinfo>
#include <utility>

/// Base of everything that a `Ref` can point at.
class Referable {
public:
    Referable(const Referable&) = delete;
    Referable& operator=(const Referable&) = delete;

protected:
    Referable() = default;
    ~Referable() { *alive_ = false; }

private:
    template <class>
    friend class Ref;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

/// Throws. The main loop logs it as an error, abandons the hook, call or routine that was running, and goes on.
[[noreturn]] void throwMissingObject(const std::type_info& pointerType);

/// A handle that owns nothing and reads as a null pointer once its object is gone. `T` need only be declared.
template <class T>
class Ref final {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : target_(target), alive_(target ? static_cast<const Referable*>(target)->alive_ : nullptr) {}
    Ref(T& target) : Ref(&target) {}
    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other) : Ref(other.get()) {}

    T* get() const { return alive_ && *alive_ ? target_ : nullptr; }
    operator T*() const { return get(); }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (!get()) throwMissingObject(typeid(T*));
        return target_;
    }

private:
    T* target_ = nullptr;
    std::shared_ptr<const bool> alive_;
};

/// Something to run later on behalf of an owner, and to drop when the owner is gone by then:
/// `{this, &Lamp::LightOn}` or `{this, [this, piece] { land(piece); }}`.
class Callback final {
public:
    Callback() = default;
    Callback(const Referable* owner, std::function<void()> action) : owner_(owner), action_(std::move(action)) {}
    template <class T, class Base>
    Callback(T* owner, void (Base::*method)()) : Callback(owner, [owner, method] { (owner->*method)(); }) {}

    explicit operator bool() const { return owner_ && action_; }
    void operator()() const {
        if (*this) action_();
    }

private:
    Ref<const Referable> owner_;
    std::function<void()> action_;
};
