/*
 * Moves, scales, turns, fades and wobbles scene objects a little each frame. A call that starts a
 * tween wraps a Plan, which reads the start value and returns a Pose, in a Running entry through
 * launch. advanceAll then counts down delays, turns plans into poses and gives each pose its eased
 * progress. Wobbles write to separate offsets, so they can run together with a move, turn or scale
 * of the same object. Emptying the target ends a tween, but its entry stays until advanceAll has
 * gone through the list, so a callback may start or stop tweens in mid-pass.
 */
#include "platform/tween/Tween.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/GameTime.h"
#include "platform/scene/Guarded.h"
#include "platform/scene/SceneObject.h"

namespace {

/// An object runs one tween of each kind at a time, except for values.
enum class Kind { Move, Scale, Rotate, Fade, PositionWobble, RotationWobble, ScaleWobble, Value };

/// Puts the object where it is at an eased progress.
using Pose = std::function<void(SceneObject&, float)>;
/// Reads the start values once the delay is over.
using Plan = std::function<Pose(SceneObject&)>;

struct Running {
    Ref<SceneObject> target;  // emptied to end the tween
    Kind kind;
    TweenOptions options;
    Plan plan;
    // Empty while the tween waits; a filled pose is what marks it as running.
    Pose pose;
    std::int64_t framesToWait;
    std::int64_t framesDone = 0;
    bool returning = false;
    int id = 0;
};

// Held by pointer so that a Running& stays valid when a callback launches another tween and the
// vector grows.
std::vector<std::unique_ptr<Running>> tweens;

Vec3& wobbleOf(SceneObject& object, Kind kind) {
    if (kind == Kind::PositionWobble) return object.wobble.position;
    return kind == Kind::RotationWobble ? object.wobble.rotation : object.wobble.scale;
}

// Tweens still waiting have no pose yet and are spared, as is this one, whose own pose is filled
// only after the loop.
void begin(Running& tween) {
    if (tween.kind != Kind::Value)
        for (const auto& other : tweens)
            if (other->kind == tween.kind && other->target == tween.target && other->pose) other->target = nullptr;
    tween.pose = std::exchange(tween.plan, nullptr)(*tween.target);
}

// Without a delay the plan runs at once, so the start value is what the object has at the moment
// of the call.
void launch(SceneObject& target, Kind kind, TweenOptions options, Plan plan) {
    const std::int64_t delay = options.delay > 0 ? GameTime::framesFor(options.delay) : 0;
    Running& tween = *tweens.emplace_back(
        std::make_unique<Running>(Running{target, kind, std::move(options), std::move(plan), nullptr, delay}));
    if (delay == 0) begin(tween);
}

void advance(Running& tween) {
    if (tween.framesToWait > 0) {
        --tween.framesToWait;
        return;
    }
    if (!tween.pose) begin(tween);

    // It moves in the very frame it was started in, so it is over before a wait of the same length ends.
    const std::int64_t frames = GameTime::framesFor(tween.options.time);
    // Counts whole frames, so the last one gives exactly 1: with 30 frames, 1/30, 2/30 and so on
    // up to 30/30.
    const float t = static_cast<float>(++tween.framesDone) / static_cast<float>(frames);
    const float progress = eased(tween.options.ease, t);
    tween.pose(*tween.target, tween.returning ? 1 - progress : progress);
    // The pose may have stopped the tween, as a value tween's callback can; then onComplete must
    // not run.
    if (t < 1 || !tween.target) return;

    // All state is settled before onComplete, which may itself stop this tween or launch another.
    // A loop keeps its pose, so the start value is not read again.
    tween.framesDone = 0;
    tween.returning = tween.options.loop == Loop::PingPong && !tween.returning;
    if (tween.options.loop == Loop::None) tween.target = nullptr;
    tween.options.onComplete();
}

/// One vector of an object that a tween can drive.
struct Property {
    Kind kind;
    Vec3 SceneObject::*local;
    bool inWorld = false;

    Vec3 get(const SceneObject& object) const { return inWorld ? object.position() : object.*local; }
    void set(SceneObject& object, Vec3 value) const {
        if (inWorld)
            object.setPosition(value);
        else
            object.*local = value;
    }
};

constexpr Property scaling{Kind::Scale, &SceneObject::localScale};
constexpr Property turning{Kind::Rotate, &SceneObject::localRotation};
Property moving(const TweenOptions& options) {
    return {Kind::Move, &SceneObject::localPosition, options.space == Space::World};
}

/// Tweens the property to whatever `endFor` makes of its start value.
template <class EndFor>
void drive(SceneObject& target, Property property, TweenOptions options, EndFor endFor) {
    launch(target, property.kind, std::move(options), [=](SceneObject& starter) -> Pose {
        const Vec3 from = property.get(starter);
        return [=, to = endFor(from)](SceneObject& object, float t) {
            // The sum may round to something just beside the goal, so the end is set outright. An
            // ease that overshoots, such as OutBack, carries the value past it for a while.
            property.set(object, t == 1 ? to : from + (to - from) * t);
        };
    });
}

/// Sets the named axes and returns what the property was.
Vec3 jump(SceneObject& target, Property property, Axes to) {
    const Vec3 was = property.get(target);
    property.set(target, to.over(was));
    return was;
}

/// A Catmull-Rom curve: it passes through every point, and spends the same time between each two.
Vec3 pointOnCurve(const std::vector<Vec3>& path, float t) {
    // Needs at least one point. Four points make three legs: t = 0.5 gives 1.5, which is leg 1 at
    // u = 0.5, between the second and third points.
    const int last = static_cast<int>(path.size()) - 1;
    if (last == 0 || t == 1) return path.back();
    // The clamp keeps an overshooting ease on the first or last leg instead of indexing outside
    // the path.
    const int leg = std::clamp(static_cast<int>(t * static_cast<float>(last)), 0, last - 1);
    const float u = t * static_cast<float>(last) - static_cast<float>(leg);
    const Vec3& b = path[leg];
    const Vec3& c = path[leg + 1];
    const Vec3 a = leg > 0 ? path[leg - 1] : 2.f * b - c;
    const Vec3 d = leg + 1 < last ? path[leg + 2] : 2.f * c - b;
    return b + 0.5f * u * (c - a + u * (2.f * a - 5.f * b + 4.f * c - d + u * (3.f * (b - c) + d - a)));
}

// Three swings that die down: at t = 1/12 the offset is about 0.56 of the amount, at t = 1/4 about
// -0.18. The end is 0 outright, since the formula only comes near it.
Vec3 punchAt(float t, float /*seconds*/) {
    constexpr float swings = 3;
    return Vec3{t < 1 ? std::exp2(-10 * t) * std::sin(t * swings * 2 * std::numbers::pi_v<float>) : 0};
}

Vec3 shakeAt(float t, float seconds) {
    // Unrelated frequencies look like chance and leave the game's random source alone.
    constexpr Vec3 radiansPerSecond{71, 97, 59};
    // t * seconds is the time gone by, so a long shake jitters as quickly as a short one; 1 - t
    // brings it to exactly 0.
    return glm::sin(radiansPerSecond * t * seconds) * (1 - t);
}

void wobble(SceneObject& target, Kind kind, Vec3 amount, TweenOptions options, Vec3 (*shape)(float, float)) {
    // The shapes do their own dying down and need t to be plain time, so an ease named by the
    // caller is dropped.
    options.ease = Ease::Linear;
    const Pose pose = [=, seconds = options.time](SceneObject& object, float t) {
        wobbleOf(object, kind) = amount * shape(t, seconds);
    };
    launch(target, kind, std::move(options), [pose](SceneObject&) { return Pose(pose); });
}

}  // namespace

void Tween::moveTo(SceneObject& target, Axes position, TweenOptions options) {
    const Property property = moving(options);
    drive(target, property, std::move(options), [position](Vec3 from) { return position.over(from); });
}

// The jump does not wait for the delay. It returns a full vector, so the way back covers all three
// axes, even those the caller left alone.
void Tween::moveFrom(SceneObject& target, Axes position, TweenOptions options) {
    const Vec3 rest = jump(target, moving(options), position);
    moveTo(target, rest, std::move(options));
}

void Tween::moveBy(SceneObject& target, Vec3 offset, TweenOptions options) {
    const Property property = moving(options);
    drive(target, property, std::move(options), [offset](Vec3 from) { return from + offset; });
}

void Tween::moveAlong(SceneObject& target, std::vector<Vec3> path, TweenOptions options) {
    if (path.empty()) return;
    const Pose pose = [property = moving(options), points = std::move(path)](SceneObject& object, float t) {
        property.set(object, pointOnCurve(points, t));
    };
    launch(target, Kind::Move, std::move(options), [pose](SceneObject&) { return Pose(pose); });
}

void Tween::scaleTo(SceneObject& target, Axes scale, TweenOptions options) {
    drive(target, scaling, std::move(options), [scale](Vec3 from) { return scale.over(from); });
}

void Tween::scaleFrom(SceneObject& target, Axes scale, TweenOptions options) {
    scaleTo(target, jump(target, scaling, scale), std::move(options));
}

void Tween::rotateTo(SceneObject& target, Axes degrees, TweenOptions options) {
    drive(target, turning, std::move(options), [degrees](Vec3 from) {
        const Vec3 to = degrees.over(from);
        // Takes whole turns out of the distance: from 350 to 10 is -340, which rounds to -1 turn,
        // so the goal becomes 370 and the object turns 20 degrees. The stored angle may therefore
        // end outside 0 to 360.
        return to - 360.f * glm::roundEven((to - from) / 360.f);
    });
}

void Tween::rotateFrom(SceneObject& target, Axes degrees, TweenOptions options) {
    rotateTo(target, jump(target, turning, degrees), std::move(options));
}

void Tween::rotateBy(SceneObject& target, Vec3 degrees, TweenOptions options) {
    drive(target, turning, std::move(options), [degrees](Vec3 from) { return from + degrees; });
}

void Tween::fadeTo(SceneObject& target, float opacity, TweenOptions options) {
    // OutExpo is the default, so a caller who names it gets a linear fade as well.
    if (options.ease == TweenOptions{}.ease) options.ease = Ease::Linear;
    launch(target, Kind::Fade, std::move(options), [opacity](SceneObject& starter) -> Pose {
        return [opacity, from = starter.opacity](SceneObject& object, float t) {
            object.opacity = std::lerp(from, opacity, t);
        };
    });
}

void Tween::fadeFrom(SceneObject& target, float opacity, TweenOptions options) {
    fadeTo(target, std::exchange(target.opacity, opacity), std::move(options));
}

void Tween::punchPosition(SceneObject& target, Vec3 amount, TweenOptions options) {
    wobble(target, Kind::PositionWobble, amount, std::move(options), punchAt);
}

int Tween::punchScale(SceneObject& target, Vec3 amount, TweenOptions options) {
    // Numbers start at 1, as 0 means no punch. launch appends and erases nothing, so the tween
    // just made is still the last.
    static int lastId = 0;
    wobble(target, Kind::ScaleWobble, amount, std::move(options), punchAt);
    return tweens.back()->id = ++lastId;
}

void Tween::shakePosition(SceneObject& target, Vec3 amount, TweenOptions options) {
    wobble(target, Kind::PositionWobble, amount, std::move(options), shakeAt);
}

void Tween::shakeRotation(SceneObject& target, Vec3 amount, TweenOptions options) {
    wobble(target, Kind::RotationWobble, amount, std::move(options), shakeAt);
}

void Tween::value(SceneObject& target, float from, float to, std::function<void(float)> apply, TweenOptions options) {
    const Pose pose = [=, hand = std::move(apply)](SceneObject&, float t) { hand(std::lerp(from, to, t)); };
    launch(target, Kind::Value, std::move(options), [pose](SceneObject&) { return Pose(pose); });
}

// Wobble offsets go back to zero, while position, scale, rotation and opacity stay as they are.
// onComplete does not run.
void Tween::stop(SceneObject& target) {
    for (const auto& tween : tweens)
        if (tween->target == &target) tween->target = nullptr;
    target.wobble = {};
}

// A punch that is over or was replaced has lost its target and matches nothing, so an old number
// cannot disturb a newer punch.
void Tween::cancelPunch(SceneObject& target, int id) {
    if (id == 0) return;
    for (const auto& tween : tweens) {
        if (tween->id != id || tween->target != &target) continue;
        tween->target = nullptr;
        target.wobble.scale = Vec3{0};
    }
}

void Tween::advanceAll() {
    // The count is taken beforehand, so a tween launched by a callback first moves in the next
    // pass.
    for (std::size_t i = 0, count = tweens.size(); i < count; ++i) {
        Running& tween = *tweens[i];
        if (tween.target) guarded([&] { advance(tween); });
    }
    std::erase_if(tweens, [](const auto& tween) { return !tween->target; });
}

void Tween::stopAll() {
    tweens.clear();
}
