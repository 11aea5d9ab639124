#pragma once

#include <array>

#include "platform/Math.h"

class SceneObject;

enum class MovePath { Linear, Perabolic };

/// Flies collected things to their goal icons: a small dip first, then a swing up to the target.
class PerabolicPath final {
public:
    /// The three points of the arc. With `ChangeZ` it lies just in front of the board and dips close to its start.
    static std::array<Vec3, 3> Path(Vec3 initial, Vec3 target, bool ChangeZ);

    /// An arc takes its time from the distance and ends with `GameManager::EndTweeen`; a line takes `TimeToTravel`.
    static void FollowTarget(SceneObject& obj, MovePath customPath, Vec3 target, float TimeToTravel);
    /// Takes `TimeToTravel` either way, and its arc is in the object's local coordinates.
    static void FollowTarget(SceneObject& obj, MovePath customPath, Vec3 current, Vec3 target, float TimeToTravel);
};
