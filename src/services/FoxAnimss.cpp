#include "services/FoxAnimss.h"

#include "platform/Random.h"
#include "platform/animation/Animator.h"
#include "platform/scene/SceneObject.h"

namespace {

constexpr float firstChangeDelay = 8;
constexpr float changeInterval = 10;
constexpr const char* cycleTag = "idle cycle";

}  // namespace

void FoxAnimss::start() {
    mee = this;
    // The rescue of an earlier level's animal must not keep this one still.
    StopAnimating = false;
    showClip(startClip);
    callAfter(firstChangeDelay, &FoxAnimss::changeAnim, cycleTag);
}

// Each settled board calls this too. It starts the wait for the next clip afresh, so there is one cycle at a time.
void FoxAnimss::changeAnim() {
    cancelCalls(cycleTag);
    if (StopAnimating) return;
    randomNumm = Random::range(0, idleClips);
    showClip(randomNumm);
    callAfter(changeInterval, &FoxAnimss::changeAnim, cycleTag);
}

void FoxAnimss::showClip(int clip) {
    if (auto* animator = object().get<Animator>()) animator->setInteger(clipParameter, clip);
}
