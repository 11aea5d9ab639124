#pragma once

#include "platform/scene/Component.h"

/// Brings the parts of the level-fail page onto the screen.
class LFAnim final : public Component {
public:
    // The scales at which the parts come to rest.
    static constexpr float cakeScale = 2, retryScale = 3.36f, shareScale = 2.8f;

    static inline Ref<LFAnim> obj;

    Ref<SceneObject> FreeCoinsImage, Board1, Board2, RetryBtn, FbButton, Cake;  // set by the scene

    void HidePageAnimation();
    void startPageAnimation();

private:
    void wake() override;
    void start() override;
};
