/*
 * Measures angles around the wheel's centre and picks the sector whose edge lies the shortest
 * anticlockwise way from the pointer.
 */
#include "metagame/Calc.h"

#include <cmath>

#include "platform/scene/SceneObject.h"

void Calc::start() {
    adoffset = 360 - angleOf(*Targetpoint);
}

float Calc::angleOf(const SceneObject& point) const {
    const Vec3 toCentre = centerpoint->position() - point.position();
    const float angle = glm::degrees(std::atan2(toCentre.y, toCentre.x));
    return angle < 0 ? angle + 360 : angle;
}

float Calc::getFAngle(const SceneObject& point) const {
    // With the pointer at 90 degrees adoffset is 270, so a point at 100 gives 370, which wraps to
    // 10.
    return std::fmod(angleOf(point) + adoffset, 360.f);
}

int Calc::getLeftIndex() const {
    int best = 0;
    for (int i = 1; i < std::ssize(refpoints); ++i)
        if (getDiff(i) <= getDiff(best)) best = i;
    return best;
}
