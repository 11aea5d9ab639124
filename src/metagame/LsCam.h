#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Template.h"

/// The map's opening: stands the friends on their levels, draws the clouds apart and hands over to the map camera.
class LsCam final : public Component {
public:
    Ref<SceneObject> cam1, cam2, Cloud1, Cloud2;  // set by the scene
    Template CustomProfile;                       // set by the scene

    void ShowFriendsProfiles();
    void CamAnim2();

private:
    void start() override;
};
