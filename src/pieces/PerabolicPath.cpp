/*
 * Sends an object to a target in a straight line or along a three-point arc built by Path. The
 * overload without a start point measures its time from the distance and swells the object on
 * arrival; the other keeps the given time.
 */
#include "pieces/PerabolicPath.h"

#include <algorithm>

#include "board/GameManager.h"
#include "platform/scene/SceneObject.h"
#include "platform/tween/Tween.h"

namespace {

constexpr float flightDepth = -1;
constexpr float deepestDip = 1.5f;
// The middle of the arc lies this far along the way.
constexpr float earlyDip = 1 / 12.f, centredDip = 1 / 2.f;

constexpr float secondsPerUnit = 0.05f;
constexpr float arrivalScale = 1.171875f;
constexpr float arrivalTime = 0.3f;

void flyArc(SceneObject& obj, const std::array<Vec3, 3>& arc, const TweenOptions& options) {
    Tween::moveAlong(obj, {arc.begin(), arc.end()}, options);
}

}  // namespace

std::array<Vec3, 3> PerabolicPath::Path(Vec3 initial, Vec3 target, bool ChangeZ) {
    if (ChangeZ) initial.z = target.z = flightDepth;
    const Vec3 part = (target - initial) * (ChangeZ ? earlyDip : centredDip);
    // With ChangeZ, a rise of 12 gives a part of 1 and so a dip of 1 below the start; a rise of 24
    // would give 2, which is held at 1.5. For a target below the start the part is negative, so
    // there is no dip.
    const Vec3 dip{initial.x + part.x, initial.y - std::clamp(part.y, 0.f, deepestDip), std::min(initial.z, target.z)};
    return {initial, dip, target};
}

void PerabolicPath::FollowTarget(SceneObject& obj, MovePath customPath, Vec3 target, float TimeToTravel) {
    if (customPath == MovePath::Linear) return Tween::moveTo(obj, target, {.time = TimeToTravel});

    // A distance of 20 takes one second, and the swelling starts at 0.7 so that both end together.
    // Below a distance of 6 the delay is held at zero.
    const float time = glm::distance(obj.position(), target) * secondsPerUnit;
    Tween::scaleTo(obj, Axes::onlyXY(arrivalScale, arrivalScale),
                   {.time = arrivalTime, .delay = std::max(time - arrivalTime, 0.f)});
    // The tween ends with its object, so the reference cannot dangle.
    const Callback land{GameManager::mee, [&obj] { GameManager::mee->EndTweeen(obj); }};
    flyArc(obj, Path(obj.position(), target, /*ChangeZ=*/true),
           {.time = time, .ease = Ease::Linear, .onComplete = land});
}

void PerabolicPath::FollowTarget(SceneObject& obj, MovePath customPath, Vec3 current, Vec3 target, float TimeToTravel) {
    if (customPath == MovePath::Linear) return Tween::moveTo(obj, target, {.time = TimeToTravel});
    flyArc(obj, Path(current, target, /*ChangeZ=*/false), {.time = TimeToTravel, .space = Space::Local});
}
