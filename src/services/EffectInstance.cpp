#include "services/EffectInstance.h"

#include "platform/Random.h"
#include "platform/scene/SceneObject.h"

namespace {

constexpr float burstInterval = 0.5f;

}  // namespace

Routine BurstSeries::burstAmongFirst(int choices) {
    while (Num > 0) {
        // Under this object, so that the bursts go where their page goes.
        SceneObject& burst = Effects[Random::range(0, choices)].instantiate(&object());
        burst.localRotation = Vec3{0};
        burst.setActive(true);
        --Num;
        co_await seconds(burstInterval);
    }
}

void EffectInstanceSpinwheel::onEnable() {
    Num = bursts;
    startRoutine(burstAmongFirst(templatesUsed));
}
