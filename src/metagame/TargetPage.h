#pragma once

#include "platform/scene/Component.h"

/// Flies the parts of the target board in, one after another, and takes them all away at once.
class TargetPage final : public Component {
public:
    static inline Ref<TargetPage> obj;

    // Set by the scene.
    Ref<SceneObject> Board1, Board2, ColorBomb, Hpower, Vpower, PlayBtn, Cake, FbBtn, InviteBtn, TrClose;
    /// The scale that the booster slots grow to.
    float scalval = 1.3f;

    void startPageAnimation();
    void HidePageAnimation();

private:
    void wake() override;
};
