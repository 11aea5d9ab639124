#pragma once

#include <coroutine>
#include <exception>
#include <utility>

struct RunningRoutine;

/// A step routine: a coroutine that waits in game time. It does nothing until a component starts it
/// (`startRoutine(blink())`) or another routine runs it to its end (`co_await blink()`).
/// Take arguments by value, and never make a routine of a lambda with captures: both would dangle at the first wait.
class [[nodiscard]] Routine final {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct ReturnToCaller {
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle finished) const noexcept;
        void await_resume() const noexcept {}
    };

    struct promise_type {
        RunningRoutine* running = nullptr;
        std::coroutine_handle<> caller = std::noop_coroutine();
        std::exception_ptr failure;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() const noexcept { return {}; }
        ReturnToCaller final_suspend() const noexcept { return {}; }
        void return_void() const {}
        void unhandled_exception() { failure = std::current_exception(); }
    };

    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine() {
        if (handle_) handle_.destroy();
    }

    bool await_ready() const { return false; }
    std::coroutine_handle<> await_suspend(Handle caller) const;
    void await_resume() const;

private:
    friend class Scheduler;
    explicit Routine(Handle handle) : handle_(handle) {}

    Handle handle_;
};

struct [[nodiscard]] Pause {
    float duration;

    bool await_ready() const { return false; }
    void await_suspend(Routine::Handle waiter) const;
    void await_resume() const {}
};

/// `co_await seconds(0.2f)`. A wait of 0 lasts one frame.
inline Pause seconds(float duration) {
    return {duration};
}
inline Pause nextFrame() {
    return {0};
}
