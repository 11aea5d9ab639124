/*
 * Turns keyframe lists into pairs of closures: one writes a property for a given time, the other
 * puts it back. The numeric builders all end in `track`, which sets base + factor * key value,
 * while `sprites` makes its own pair. Animator calls the closures with seconds since the clip's
 * start. What is put back is the value held when the track was added, so a clip has to be built
 * while its objects stand in their rest pose.
 */
#include "platform/animation/AnimationClip.h"

#include <algorithm>
#include <cmath>

#include "platform/render/SpriteRenderer.h"
#include "platform/scene/SceneObject.h"

namespace {

// Holds the first value before the first key and the last value after the last. Keys must ascend
// in time, and there must be one, so `track` turns empty lists away. Since `next` is strictly
// later than `time`, the divisor stays above zero even where two keys share a time. With keys at 0
// and 0.5, time 0.25 eases the fraction 0.5.
float valueAt(const std::vector<Keyframe>& keys, float time) {
    const auto next = std::ranges::upper_bound(keys, time, {}, &Keyframe::time);
    if (next == keys.begin()) return next->value;
    const Keyframe& previous = *(next - 1);
    if (next == keys.end()) return previous.value;
    return std::lerp(previous.value, next->value,
                     eased(next->ease, (time - previous.time) / (next->time - previous.time)));
}

}  // namespace

AnimationClip& AnimationClip::track(SceneObject& target, float& property, float base, float factor,
                                    std::vector<Keyframe> keys) {
    if (keys.empty()) return *this;
    tracks_.push_back({target,
                       [&property, base, factor, frames = std::move(keys)](float time) {
                           property = base + factor * valueAt(frames, time);
                       },
                       [&property, rest = property] { property = rest; }});
    return *this;
}

AnimationClip& AnimationClip::x(SceneObject& target, std::vector<Keyframe> keys) {
    return track(target, target.localPosition.x, target.localPosition.x, 1, std::move(keys));
}

AnimationClip& AnimationClip::y(SceneObject& target, std::vector<Keyframe> keys) {
    return track(target, target.localPosition.y, target.localPosition.y, 1, std::move(keys));
}

AnimationClip& AnimationClip::turn(SceneObject& target, std::vector<Keyframe> keys) {
    return track(target, target.localRotation.z, target.localRotation.z, 1, std::move(keys));
}

AnimationClip& AnimationClip::scale(SceneObject& target, const std::vector<Keyframe>& keys) {
    return scaleX(target, keys).scaleY(target, keys);
}

// With base 0 the keys multiply: at a scale of 2, a key of 1.5 gives 0 + 2 * 1.5 = 3, and a key of
// 1 the rest size.
AnimationClip& AnimationClip::scaleX(SceneObject& target, std::vector<Keyframe> keys) {
    return track(target, target.localScale.x, 0, target.localScale.x, std::move(keys));
}

AnimationClip& AnimationClip::scaleY(SceneObject& target, std::vector<Keyframe> keys) {
    return track(target, target.localScale.y, 0, target.localScale.y, std::move(keys));
}

AnimationClip& AnimationClip::opacity(SceneObject& target, std::vector<Keyframe> keys) {
    return track(target, target.opacity, 0, 1, std::move(keys));
}

// The last cel whose time has come wins, so cels must ascend in time. Before the first one the
// sprite is left as it was.
AnimationClip& AnimationClip::sprites(SpriteRenderer& target, std::vector<Cel> cels) {
    tracks_.push_back({target,
                       [&target, reel = std::move(cels)](float time) {
                           for (const Cel& cel : reel)
                               if (cel.time <= time) target.sprite = cel.sprite;
                       },
                       [&target, rest = target.sprite] { target.sprite = rest; }});
    return *this;
}

AnimationClip& AnimationClip::event(float time, std::string message) {
    events_.push_back({time, std::move(message)});
    return *this;
}
