#pragma once

#include "platform/scene/Component.h"

/// The moment the lollipop strikes, when its clip sends "CheckLastFrame": crumbs fly and the screen shakes.
class AnimFalse final : public Component {
public:
    Ref<SceneObject> GamePlayCam;

    AnimFalse() { listen("CheckLastFrame", &AnimFalse::CheckLastFrame); }

    void CheckLastFrame();
    void activessfalse();
};
