#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "platform/Math.h"
#include "platform/scene/Ref.h"
#include "platform/tween/Ease.h"

class SceneObject;

/// A vector of which some axes may be left alone: `Vec3{...}`, `{1, 2, 3}`, `Axes::onlyX(5)`, `Axes::onlyXY(1, 1)`.
struct Axes {
    std::optional<float> x, y, z;

    Axes(std::optional<float> newX, std::optional<float> newY, std::optional<float> newZ) : x(newX), y(newY), z(newZ) {}
    Axes(Vec3 all) : Axes(all.x, all.y, all.z) {}
    static Axes onlyX(float value) { return {value, std::nullopt, std::nullopt}; }
    static Axes onlyY(float value) { return {std::nullopt, value, std::nullopt}; }
    static Axes onlyZ(float value) { return {std::nullopt, std::nullopt, value}; }
    static Axes onlyXY(float newX, float newY) { return {newX, newY, std::nullopt}; }

    /// `rest` with the named axes replaced.
    Vec3 over(Vec3 rest) const { return {x.value_or(rest.x), y.value_or(rest.y), z.value_or(rest.z)}; }
};

enum class Space { World, Local };
enum class Loop { None, Restart, PingPong };

/// Name what differs from the defaults, in this order: `{.time = 0.2f, .ease = Ease::Linear}`.
struct TweenOptions {
    float time = 1;
    float delay = 0;
    Ease ease = Ease::OutExpo;
    /// For moves. Scales and rotations are always local.
    Space space = Space::World;
    Loop loop = Loop::None;
    /// Runs at the end (of every leg, when looping), unless the tween was replaced or stopped.
    Callback onComplete;
};

/// Changes over time. A tween reads its start value when its delay ends, and then replaces the running tween of the
/// same kind on the same object. It runs on whether the object is active or not, and ends when the object is destroyed.
/// The "from" forms jump to the given value at once and tween back to what the object had.
namespace Tween {

void moveTo(SceneObject& target, Axes position, TweenOptions options = {});
void moveFrom(SceneObject& target, Axes position, TweenOptions options = {});
void moveBy(SceneObject& target, Vec3 offset, TweenOptions options = {});
/// Along a smooth curve through the points, from the first to the last.
void moveAlong(SceneObject& target, std::vector<Vec3> path, TweenOptions options = {});

void scaleTo(SceneObject& target, Axes scale, TweenOptions options = {});
void scaleFrom(SceneObject& target, Axes scale, TweenOptions options = {});

/// The short way round.
void rotateTo(SceneObject& target, Axes degrees, TweenOptions options = {});
void rotateFrom(SceneObject& target, Axes degrees, TweenOptions options = {});
/// As far as it says: 720 is two full turns.
void rotateBy(SceneObject& target, Vec3 degrees, TweenOptions options = {});

/// Changes `SceneObject::opacity`, so it covers the children. Unless another ease is named, a fade is linear.
void fadeTo(SceneObject& target, float opacity, TweenOptions options = {});
void fadeFrom(SceneObject& target, float opacity, TweenOptions options = {});

/// Punches spring out by `amount` and back; shakes jitter within it. Both die down and leave the value as it was.
void punchPosition(SceneObject& target, Vec3 amount, TweenOptions options = {});
/// Returns a number for `cancelPunch`.
int punchScale(SceneObject& target, Vec3 amount, TweenOptions options = {});
void shakePosition(SceneObject& target, Vec3 amount, TweenOptions options = {});
void shakeRotation(SceneObject& target, Vec3 amount, TweenOptions options = {});

/// Hands `apply` a plain value every frame for as long as `target` lives. Value tweens do not replace each other.
void value(SceneObject& target, float from, float to, std::function<void(float)> apply, TweenOptions options = {});

/// Stops every tween of the object, waiting ones included, where it is.
void stop(SceneObject& target);
/// Ends that scale punch of the object if it is still running, and no other tween.
void cancelPunch(SceneObject& target, int id);

/// For the main loop.
void advanceAll();
void stopAll();

}  // namespace Tween
