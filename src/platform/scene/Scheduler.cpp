/*
 * Resumes coroutines and runs delayed calls by frame number. A started routine runs at once until
 * it pauses; the pause notes in the routine's shared entry which coroutine to resume and in which
 * frame. Passes go by index over the entries present when they began, because the code they run
 * may add more, and each entry has its own allocation so that references to it survive the growth
 * of the list.
 */
#include "platform/scene/Scheduler.h"

#include "platform/GameTime.h"
#include "platform/scene/Guarded.h"
#include "platform/scene/SceneObject.h"

std::coroutine_handle<> Routine::ReturnToCaller::await_suspend(Handle finished) const noexcept {
    return finished.promise().caller;
}

std::coroutine_handle<> Routine::await_suspend(Handle caller) const {
    // The inner routine shares the outer one's entry, so a pause at any depth sets the same
    // resumeAt and dueFrame, and the wait ends right where it began.
    handle_.promise().running = caller.promise().running;
    handle_.promise().caller = caller;
    return handle_;
}

void Routine::await_resume() const {
    if (handle_.promise().failure) std::rethrow_exception(handle_.promise().failure);
}

void Pause::await_suspend(Routine::Handle waiter) const {
    RunningRoutine& running = *waiter.promise().running;
    running.resumeAt = waiter;
    running.dueFrame = GameTime::frame() + GameTime::framesFor(duration);
}

void Scheduler::startRoutine(Component& owner, Routine routine, std::string_view tag) {
    if (!owner.object().isActiveInScene()) {
        Log::info("No routine can start on the inactive object {}", owner.object().name);
        return;
    }
    const Routine::Handle handle = routine.handle_;
    RunningRoutine& running = *routines_.emplace_back(std::make_unique<RunningRoutine>(
        RunningRoutine{std::move(routine), owner, owner.routineEpoch_, std::string(tag), handle}));
    // This has to come before the first resume, since a pause reaches the entry through this
    // pointer.
    handle.promise().running = &running;
    resume(running);
}

void Scheduler::stopRoutines(const Component& owner, std::string_view tag) {
    for (const auto& running : routines_)
        if (running->owner == &owner && running->tag == tag) running->ended = true;
}

bool Scheduler::isLive(const RunningRoutine& running) {
    // Once the owner's epoch has moved on from the one copied at the start, the routine counts as
    // ended without anyone having to search the list.
    return !running.ended && running.owner && running.owner->routineEpoch_ == running.epoch;
}

void Scheduler::resume(RunningRoutine& running) {
    running.resumeAt.resume();
    if (!running.routine.handle_.done()) return;
    running.ended = true;
    // Nothing awaits the outermost routine, so a failure stored in it is rethrown here.
    guarded([&] { running.routine.await_resume(); });
}

void Scheduler::resumeDueRoutines() {
    // Liveness is tested at each turn, because a routine resumed earlier in the same pass may have
    // stopped this one.
    for (std::size_t i = 0, count = routines_.size(); i < count; ++i)
        if (RunningRoutine& running = *routines_[i]; running.dueFrame <= GameTime::frame() && isLive(running))
            resume(running);
    freeEndedRoutines();
}

void Scheduler::freeEndedRoutines() {
    // Freeing a routine runs the destructors of its locals, so the list has to be in order by then.
    std::vector<std::unique_ptr<RunningRoutine>> ended;
    for (auto& running : routines_)
        if (!isLive(*running)) ended.push_back(std::move(running));
    if (!ended.empty()) std::erase(routines_, nullptr);
}

void Scheduler::addCall(const Referable& owner, float delay, std::int64_t interval, std::function<void()> action,
                        std::string_view tag) {
    calls_.push_back(std::make_unique<Call>(
        Call{owner, GameTime::frame() + GameTime::framesFor(delay), interval, std::move(action), std::string(tag)}));
}

void Scheduler::cancelCalls(const Referable& owner, std::string_view tag) {
    // The entry stays in the list with an empty owner, so an action may cancel itself while it
    // runs.
    for (const auto& call : calls_)
        if (call->owner == &owner && call->tag == tag) call->owner = nullptr;
}

void Scheduler::cancelAllCalls(const Referable& owner) {
    for (const auto& call : calls_)
        if (call->owner == &owner) call->owner = nullptr;
}

void Scheduler::runDueCalls() {
    for (std::size_t i = 0, count = calls_.size(); i < count; ++i) {
        Call& call = *calls_[i];
        if (call.dueFrame > GameTime::frame() || !call.owner) continue;
        // Counted from the frame it was due, not from the current one, so lateness does not add
        // up: a call due in frame 100 with an interval of 30 is next due in 130, even if it runs
        // in 103.
        call.dueFrame += call.interval;
        if (call.interval == 0) call.owner = nullptr;
        guarded(call.action);
    }
    std::erase_if(calls_, [](const auto& call) { return !call->owner; });
}

void Scheduler::clear() {
    routines_.clear();
    calls_.clear();
}
