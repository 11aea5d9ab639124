#pragma once

#include "platform/Math.h"
#include "platform/scene/Component.h"

/// The banner that announces a shuffle. It waits at scale zero, and grows to the scale the scene gave it.
class ShuffleAnimation final : public Component {
public:
    /// The scene's banner; in a scene without one, an empty stand-in is made.
    static ShuffleAnimation* Instance();

    Routine PlayAnim();
    void Reset();
    /// Remembers the present scale as the banner's full size, then hides it.
    void Reset(bool reset);
    void hideShuffleObject();

private:
    void wake() override;

    static inline Ref<ShuffleAnimation> _instance;
    Vec3 defaultScale{1};
};
