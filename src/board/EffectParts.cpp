/*
 * Times and moves short-lived effect objects through component hooks. When enabled, one part books
 * the object's removal by its longest-lasting emitter, and another restarts a glide that its
 * update hook carries on until the travel time is up. A third starts a single scaling tween and
 * then has nothing more to do.
 */
#include "board/EffectParts.h"

#include <algorithm>

#include "board/KelmUtils.h"
#include "platform/GameTime.h"
#include "platform/render/ParticleEmitter.h"
#include "platform/scene/Pool.h"
#include "platform/scene/SceneObject.h"
#include "platform/tween/Tween.h"

namespace {
constexpr float popTime = 0.5f;
constexpr Vec3 popScale{2, 2, 1};
}  // namespace

void Lifespan::onEnable() {
    float life = 0;
    for (const ParticleEmitter* emitter : object().getAllInChildren<ParticleEmitter>())
        life = std::max(life, emitter->totalTime());

    // The help pages make copies of their own, even where the board uses pools.
    Pool& pool = Pool::named(KelmUtils::particlePoolName);
    if (pool.isSpawned(object()))
        pool.despawnAfter(object(), life);
    else
        object().destroyAfter(life);
}

void NoMoreMoves::start() {
    Tween::scaleTo(object(), object().localScale * popScale, {.time = popTime, .ease = Ease::OutBounce});
}

void Anims::onEnable() {
    // Both are reset here, so an object that is enabled again does not begin with its time already
    // spent.
    startTime = GameTime::now();
    object().localPosition = Vec3{0};
}

void Anims::update() {
    if (GameTime::now() - startTime >= TimetoTravel) return;
    Vec3& place = object().localPosition;
    (IsVertical ? place.y : place.x) += Speed * std::min(TimetoTravel, 1.f);
}

void Anims::DestroyTheParent() {
    if (SceneObject* parent = object().parent()) parent->destroy();
}
