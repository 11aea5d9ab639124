#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/render/Sprite.h"
#include "platform/scene/Ref.h"
#include "platform/tween/Ease.h"

class SceneObject;
class SpriteRenderer;

struct Keyframe {
    float time;
    float value;
    /// How the value gets here from the keyframe before.
    Ease ease = Ease::InOutSine;
};

/// Keyframes for any number of objects, and events at points in time. Values are relative to the pose that each object
/// has when its track is added (offsets and degrees add, scales multiply), except opacities, which are absolute:
/// `AnimationClip::looping(1).y(body, {{0, 0}, {0.5f, 0.2f}, {1, 0}}).event(1, "ClapEnded")`.
class AnimationClip final {
public:
    static AnimationClip once(float length) { return {length, false}; }
    static AnimationClip looping(float length) { return {length, true}; }

    AnimationClip& x(SceneObject& target, std::vector<Keyframe> keys);
    AnimationClip& y(SceneObject& target, std::vector<Keyframe> keys);
    AnimationClip& turn(SceneObject& target, std::vector<Keyframe> keys);
    AnimationClip& scale(SceneObject& target, const std::vector<Keyframe>& keys);
    AnimationClip& scaleX(SceneObject& target, std::vector<Keyframe> keys);
    AnimationClip& scaleY(SceneObject& target, std::vector<Keyframe> keys);
    AnimationClip& opacity(SceneObject& target, std::vector<Keyframe> keys);

    struct Cel {
        float time;
        Sprite sprite;
    };
    /// Shows each sprite from its time on.
    AnimationClip& sprites(SpriteRenderer& target, std::vector<Cel> cels);
    /// Sends that message to the animator's object.
    AnimationClip& event(float time, std::string message);

private:
    friend class Animator;

    struct Track {
        Ref<const Referable> target;
        std::function<void(float time)> pose;
        std::function<void()> rest;
    };
    struct Event {
        float time;
        std::string message;
    };

    AnimationClip(float length, bool loops) : length_(length), loops_(loops) {}
    AnimationClip& track(SceneObject& target, float& property, float base, float factor, std::vector<Keyframe> keys);

    float length_;
    bool loops_;
    std::vector<Track> tracks_;
    std::vector<Event> events_;
};
