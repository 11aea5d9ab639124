/*
 * Steps through the current state's clip by whole frames, one per update, and switches states by
 * name. Each update first tries the transitions, then advances and poses, then sends the events
 * due on that frame, and at the last frame tries the transitions again. Every switch goes through
 * `play`, which undoes the old clip before posing the new one.
 */
#include "platform/animation/Animator.h"

#include <algorithm>

#include "platform/GameTime.h"
#include "platform/Log.h"
#include "platform/scene/SceneObject.h"

Animator& Animator::addState(std::string name, AnimationClip clip) {
    states_.push_back({std::move(name), std::move(clip)});
    return *this;
}

Animator& Animator::addTransition(std::string_view from, std::string to, std::string parameter, int value) {
    transitions_.push_back({std::string(from), std::move(to), std::move(parameter), value});
    return *this;
}

Animator& Animator::addTransitionAtEnd(std::string_view from, std::string to) {
    return addTransition(from, std::move(to), {}, 0);
}

// An unset parameter reads as 0, so a transition that waits for 0 applies before anything has been
// set.
int Animator::getInteger(const std::string& parameter) const {
    const auto found = parameters_.find(parameter);
    return found == parameters_.end() ? 0 : found->second;
}

void Animator::play(std::string_view stateName) {
    const auto next = std::ranges::find(states_, stateName, &State::name);
    if (next == states_.end()) {
        Log::error("The animator of {} has no state {}", object().name, stateName);
        return;
    }
    // The next clip may not move everything that this one did.
    for (const auto& track : states_[current_].clip.tracks_)
        if (track.target) track.rest();
    current_ = next - states_.begin();
    frame_ = 0;
    // A state chosen while the object is inactive thus survives its activation, instead of being
    // rewound to the first.
    rewindOnEnable_ = false;
    pose();
}

bool Animator::isInState(std::string_view stateName) const {
    return !states_.empty() && states_[current_].name == stateName;
}

void Animator::onEnable() {
    if (std::exchange(rewindOnEnable_, false) && !states_.empty()) play(states_.front().name);
}

// Disabling the component alone keeps state and frame, so it resumes where it was. Only an
// inactive object brings the rewind.
void Animator::onDisable() {
    rewindOnEnable_ = !object().isActiveInScene();
}

void Animator::update() {
    if (states_.empty()) return;
    followTransition(/*clipHasEnded=*/false);

    const AnimationClip& clip = states_[current_].clip;
    const auto lastFrame = GameTime::framesFor(clip.length_);
    if (frame_ >= lastFrame && !clip.loops_) return;
    // Frame 0 is shown by `play` alone; a loop of 60 frames goes from 60 to 60 % 60 + 1 = 1. The
    // copy keeps the event loop on this frame even if a message calls `play`, which sets `frame_`
    // to 0.
    const int frame = frame_ = static_cast<int>(frame_ % lastFrame) + 1;
    pose();

    for (const auto& event : clip.events_)
        if (std::min(GameTime::framesFor(event.time), lastFrame) == frame) object().sendMessage(event.message);
    if (frame_ == lastFrame) followTransition(/*clipHasEnded=*/true);
}

// The first match in the order of adding wins, and at most one is taken per call. Transitions at
// the end have an empty parameter, so they wait for `clipHasEnded`.
void Animator::followTransition(bool clipHasEnded) {
    for (const Transition& transition : transitions_) {
        const bool applies = transition.from == anyState ? !isInState(transition.to) : isInState(transition.from);
        if (applies &&
            (transition.parameter.empty() ? clipHasEnded : getInteger(transition.parameter) == transition.value)) {
            play(transition.to);
            return;
        }
    }
}

// The closures hold plain references into their targets, hence the test of each `target` before
// its track is run.
void Animator::pose() const {
    for (const auto& track : states_[current_].clip.tracks_)
        if (track.target) track.pose(static_cast<float>(frame_) / GameTime::framesPerSecond);
}
