/*
 * Computes keyframe lists from a time span and a few values, and wraps a clip in the states of a
 * one-time effect. The lists hold absolute clip times, so they go straight into a track.
 */
#include "scenes/kit/Keyframes.h"

#include <algorithm>

#include "platform/animation/Animator.h"
#include "platform/scene/SceneObject.h"
#include "services/SR_LifeSpan.h"

namespace Keys {

List hold(Span span, float value, float rest) {
    const float ramp = std::min(0.25f, (span.end - span.begin) / 2);
    return {{span.begin, rest}, {span.begin + ramp, value}, {span.end - ramp, value}, {span.end, rest}};
}

// The extra beat is the way back to rest: two swings in 0.6 seconds make five beats of 0.12. The
// last key uses span.end itself, so rounding cannot shift it.
List swing(Span span, float first, float second, int count, float rest) {
    const float beat = (span.end - span.begin) / static_cast<float>(2 * count + 1);
    List keys{{span.begin, rest}};
    for (int i = 0; i < 2 * count; ++i) keys.push_back({keys.back().time + beat, i % 2 == 0 ? first : second});
    keys.push_back({span.end, rest});
    return keys;
}

// Slowing on the way up and speeding up on the way down gives the curve of a throw. The ground is
// 0, and `count` has to be at least 1 for any hop.
List hops(Span span, float height, int count) {
    const float half = (span.end - span.begin) / static_cast<float>(2 * count);
    List keys{{span.begin, 0}};
    for (int i = 0; i < count; ++i) {
        keys.push_back({keys.back().time + half, height, Ease::OutQuad});
        keys.push_back({keys.back().time + half, 0, Ease::InQuad});
    }
    return keys;
}

// Times are not shifted, so the parts must already follow each other in time.
List chain(std::initializer_list<List> parts) {
    List keys;
    for (const List& part : parts) keys.insert(keys.end(), part.begin(), part.end());
    return keys;
}

}  // namespace Keys

// The clip waits until "StartEffect" is 1. The last state keeps the object invisible once the clip
// has ended.
void playOnceAndGo(SceneObject& effect, AnimationClip clip) {
    effect.add<Animator>()
        .addState("Waiting", AnimationClip::once(1))
        .addState("Playing", std::move(clip))
        .addState("Complete", AnimationClip::once(1).opacity(effect, {{0, 0}}))
        .addTransition("Waiting", "Playing", "StartEffect", 1)
        .addTransitionAtEnd("Playing", "Complete");
    effect.add<SR_LifeSpan>();
}
