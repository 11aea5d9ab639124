#pragma once

#include <vector>

#include "platform/scene/Component.h"

/// Sends its object round and round a list of waypoints that share its parent.
class rotateInARect final : public Component {
public:
    /// The waypoint it is heading for.
    int Targ = 1;
    /// For the current leg. What the scene sets divides the time of the first.
    float timeToTake = 1;
    /// Seconds for each unit of distance.
    float speedMultiplyer = 0.5f;
    std::vector<Ref<SceneObject>> poses;

    void Moveit();

private:
    void wake() override;
    void update() override;
    float distance() const;
};
