#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/Component.h"

/// A started routine and where it is waiting.
struct RunningRoutine {
    Routine routine;
    Ref<Component> owner;
    unsigned epoch = 0;
    std::string tag;
    /// The routine itself, or the innermost one that it is waiting for.
    std::coroutine_handle<> resumeAt;
    std::int64_t dueFrame = 0;
    bool ended = false;
};

/// Runs the components' routines and delayed calls when they are due, in the order they were started.
/// Stopping only marks them: one may be stopping itself, so they are freed later, between the steps of the frame.
class Scheduler final {
public:
    static void startRoutine(Component& owner, Routine routine, std::string_view tag);
    static void stopRoutines(const Component& owner, std::string_view tag);
    static void resumeDueRoutines();
    static void freeEndedRoutines();

    /// An `interval` of 0 frames makes a single call.
    static void addCall(const Referable& owner, float delay, std::int64_t interval, std::function<void()> action,
                        std::string_view tag);
    static void cancelCalls(const Referable& owner, std::string_view tag);
    static void cancelAllCalls(const Referable& owner);
    static void runDueCalls();

    static void clear();

private:
    struct Call {
        Ref<const Referable> owner;  // emptied to cancel the call
        std::int64_t dueFrame;
        std::int64_t interval;
        std::function<void()> action;
        std::string tag;
    };

    static bool isLive(const RunningRoutine& running);
    static void resume(RunningRoutine& running);

    static inline std::vector<std::unique_ptr<RunningRoutine>> routines_;
    static inline std::vector<std::unique_ptr<Call>> calls_;
};
