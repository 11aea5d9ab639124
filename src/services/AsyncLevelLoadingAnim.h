#pragma once

#include "platform/scene/Component.h"

/// A spinning wheel that can stay on screen from one scene to the next.
class AsyncLevelLoadingAnim final : public Component {
public:
    Ref<SceneObject> wheel;

    void showme();
    void hideme() { hidemeNow(); }
    void hidemeNow();

private:
    void wake() override;
};
