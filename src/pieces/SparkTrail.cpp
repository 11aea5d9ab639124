/*
 * Stretches the streak from the spark's starting point to its current position in every update,
 * shortens it, and switches itself off after catchUpTime.
 */
#include "pieces/SparkTrail.h"

#include <cmath>

#include "platform/GameTime.h"
#include "platform/scene/SceneObject.h"

void SparkTrail::wake() {
    start_ = object().localPosition;
    bornAt_ = GameTime::now();
    streak->localScale.x = 0;
}

void SparkTrail::update() {
    const float progress = static_cast<float>(GameTime::now() - bornAt_) / catchUpTime;
    if (progress >= 1) {
        streak->setActive(false);
        setEnabled(false);
        return;
    }
    const Vec2 way = Vec2{object().localPosition} - start_;
    streak->localRotation.z = glm::degrees(std::atan2(way.y, way.x));
    // Halfway through, 1 - 0.125 still leaves 87.5% of the way; most of the shortening comes late.
    streak->localScale.x = glm::length(way) * (1 - progress * progress * progress);
}
