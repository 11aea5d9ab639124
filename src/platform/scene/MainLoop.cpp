/*
 * Runs one frame in a fixed order and holds the work posted to it from other threads. `step`
 * empties the queue first and commits the preferences last; `shutDown` clears the state so that
 * another game can begin from frame 0.
 */
#include "platform/scene/MainLoop.h"

#include <mutex>
#include <vector>

#include "platform/GameTime.h"
#include "platform/input/InputFeed.h"
#include "platform/scene/Guarded.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/Scheduler.h"
#include "platform/scene/World.h"
#include "platform/storage/Prefs.h"
#include "platform/tween/Tween.h"

namespace {

std::mutex postedLock;
std::vector<std::function<void()>> posted;
bool quitting = false;

std::vector<std::function<void()>> takePosted() {
    const std::scoped_lock lock(postedLock);
    // Swapping the list out lets the work run without the lock, so it may itself call `post`; what
    // it posts waits for the next step.
    return std::exchange(posted, {});
}

}  // namespace

void MainLoop::step() {
    ++GameTime::frame_;
    for (const auto& work : takePosted()) guarded(work);
    World::runStarts();
    InputFeed::deliver();
    // Objects made by input hooks start here, before their first update.
    World::runStarts();
    World::runUpdates();
    Scheduler::runDueCalls();
    Scheduler::resumeDueRoutines();
    Tween::advanceAll();

    World::runStarts();
    // Comes after every update, call and tween of this step, so objects condemned by them go
    // before the scene changes.
    World::destroyCondemned();
    Scenes::carryOutLoad();
    World::runStarts();  // so that a new scene is never drawn before it has started
    Prefs::commit();
}

void MainLoop::post(std::function<void()> work) {
    const std::scoped_lock lock(postedLock);
    posted.push_back(std::move(work));
}

void MainLoop::quit() {
    quitting = true;
}

bool MainLoop::wantsToQuit() {
    return quitting;
}

void MainLoop::shutDown() {
    World::clear();
    Scenes::reset();
    Scheduler::clear();
    Tween::stopAll();
    InputFeed::reset();
    // The returned list is dropped, so waiting work is discarded without running.
    takePosted();
    quitting = false;
    GameTime::frame_ = 0;
}
