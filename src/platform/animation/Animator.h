#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/AnimationClip.h"
#include "platform/scene/Component.h"

/// An animation state machine: each state plays a clip, and parameters or the end of a clip lead to the next.
/// It begins in the first state added, and again whenever its object is reactivated. Disabled, it holds its pose.
class Animator final : public Component {
public:
    static constexpr std::string_view anyState{};

    Animator& addState(std::string name, AnimationClip clip);
    /// Taken as soon as the parameter has that value (a boolean is 0 or 1). From `anyState`, unless already there.
    Animator& addTransition(std::string_view from, std::string to, std::string parameter, int value);
    /// Taken when the clip of `from` has played to its end.
    Animator& addTransitionAtEnd(std::string_view from, std::string to);

    void setInteger(const std::string& parameter, int value) { parameters_[parameter] = value; }
    int getInteger(const std::string& parameter) const;
    void setBool(const std::string& parameter, bool value) { setInteger(parameter, value ? 1 : 0); }

    /// Jumps to the start of that state.
    void play(std::string_view stateName);
    bool isInState(std::string_view stateName) const;

private:
    struct State {
        std::string name;
        AnimationClip clip;
    };
    struct Transition {
        std::string from, to;
        std::string parameter;  // empty for a transition at the end of the clip
        int value = 0;
    };

    void onEnable() override;
    void onDisable() override;
    void update() override;
    void followTransition(bool clipHasEnded);
    void pose() const;

    std::vector<State> states_;
    std::vector<Transition> transitions_;
    std::map<std::string, int> parameters_;
    std::size_t current_ = 0;
    int frame_ = 0;
    bool rewindOnEnable_ = true;
};
