#pragma once

#include <vector>

#include "platform/scene/Component.h"

/// Tells which sector of the wheel is under the pointer.
class Calc final : public Component {
public:
    static inline Ref<Calc> obj;

    /// One point on the anticlockwise edge of each sector, turning with the wheel, and the sectors' multipliers.
    std::vector<Ref<SceneObject>> refpoints;
    std::vector<float> refValues;
    Ref<SceneObject> centerpoint, Targetpoint;

    float getvalues() const { return refValues.at(getLeftIndex()); }
    int getLeftIndex() const;
    /// The anticlockwise angle from the pointer to that point, from 0 up to 360.
    float getFAngle(const SceneObject& point) const;
    float getDiff(int i) const { return getFAngle(*refpoints.at(i)); }

private:
    void wake() override { obj = this; }
    void start() override;
    float angleOf(const SceneObject& point) const;

    float adoffset = 0;
};
