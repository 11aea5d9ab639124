#pragma once

#include "platform/scene/Component.h"

/// An arrow, named "Left_Arrow" or "Right_Arrow", that slides a strip too long for the screen to its other end.
class BosterPannelMove final : public Component {
public:
    Ref<SceneObject> AllBoosterPannel;

private:
    void onPointerDown() override;
};

/// Can hand the power strip over to another camera's layer.
class BoosterPannelCam final : public Component {
public:
    static inline Ref<BoosterPannelCam> obj;

    void AfterHelp();

private:
    void start() override { obj = this; }
};
