#pragma once

#include "platform/scene/Component.h"

/// The animal of a rescue level. It fidgets through its idle clips until it is rescued.
class FoxAnimss final : public Component {
public:
    /// The parameter of the `Animator` on the same object; the values below `idleClips` are idle clips.
    static constexpr const char* clipParameter = "fox_anim";
    static constexpr int idleClips = 4, startClip = 2, rescuedClip = 5, hitClip = 8;

    static inline Ref<FoxAnimss> mee;
    static inline bool StopAnimating = false;
    static inline bool PlayHittingAnim = false;

    int randomNumm = 0;

    void changeAnim();
    void showClip(int clip);

private:
    void start() override;
};
