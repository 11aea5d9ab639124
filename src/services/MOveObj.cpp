/*
 * Starts two independent routines: one flies the object for half a second, the other destroys it
 * two seconds after the start, even if there was no player to fly to.
 */
#include "services/MOveObj.h"

#include <algorithm>

#include "platform/GameTime.h"
#include "platform/scene/Scenes.h"

namespace {

constexpr float flightTime = 0.5f;
constexpr float lifeTime = 2;

}  // namespace

void MOveObj::start() {
    if (const SceneObject* player = Scenes::findWithTag("Player")) startRoutine(flyTo(player->position()));
    startRoutine(Check());
}

Routine MOveObj::flyTo(Vec3 destination) {
    const Vec3 origin = object().position();
    for (float progress = 0; progress < 1;) {
        // The cap makes the last step land exactly on the destination, which was fixed at the
        // start.
        progress = std::min(progress + GameTime::frameTime / flightTime, 1.f);
        object().setPosition(glm::mix(origin, destination, progress));
        co_await nextFrame();
    }
}

Routine MOveObj::Check() {
    co_await seconds(lifeTime);
    object().destroy();
}
