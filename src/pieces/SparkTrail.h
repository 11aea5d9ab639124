#pragma once

#include "platform/Math.h"
#include "platform/scene/Component.h"

/// Draws the way a spark has come. Most sparks reach their piece within a frame or two, too fast to follow,
/// so a streak stays stretched back to the start and is then drawn in after the spark.
class SparkTrail final : public Component {
public:
    Ref<SceneObject> streak;  ///< A child one unit long that ends at its origin and points right.
    float catchUpTime = 0.4f;

private:
    void wake() override;
    void update() override;

    Vec2 start_{0};
    double bornAt_ = 0;
};
