#pragma once

#include "platform/scene/Component.h"

/// The map's lives button. It owns the page that sells a refill, which is the object named "GetMoreLifes".
class Buttonlives final : public Component {
public:
    static inline Ref<Buttonlives> obj;

    Ref<SceneObject> getmorelivesobj;

    void ShowLifepage();

private:
    void start() override;
    void onPointerDown() override;
};
