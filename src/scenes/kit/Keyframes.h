#pragma once

#include <initializer_list>
#include <vector>

#include "platform/animation/AnimationClip.h"

/// Shorthands for the keyframes of a character's clips. Each begins and ends at the track's resting value.
namespace Keys {

using List = std::vector<Keyframe>;

/// A stretch of a clip, in seconds.
struct Span {
    float begin, end;
};

/// Eases to `value` and stays there until it is time to ease back.
List hold(Span span, float value, float rest = 0);
/// Goes to `first` and then to `second`, `count` times over.
List swing(Span span, float first, float second, int count, float rest = 0);
/// Rises and falls like something thrown, `count` times over.
List hops(Span span, float height, int count);
/// One after the other.
List chain(std::initializer_list<List> parts);

}  // namespace Keys

/// Makes an effect of the object: it plays the clip as it appears, and then removes itself.
void playOnceAndGo(SceneObject& effect, AnimationClip clip);
