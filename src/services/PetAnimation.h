#pragma once

#include <vector>

#include "platform/scene/Component.h"

class Animator;

/// Shows the level's background, and lets the two pets take turns with a pause between them.
class PetAnimation final : public Component {
public:
    static inline Ref<PetAnimation> obj;
    /// The current level's background, counted from 1; 0 for none.
    static inline int Bgindex = 0;

    Ref<Animator> Pet_One, Pet_Two;
    std::vector<Ref<SceneObject>> Bgs;

    void HidePet();
    void ShowPetAnim();

private:
    void start() override;
};

/// Sits on a pet and hands the turn to the other when its clip sends "AnimDone".
class AfterAnimation final : public Component {
public:
    /// The pet that plays next: 1 or 2.
    static inline int num = 1;

    AfterAnimation() { listen("AnimDone", &AfterAnimation::AnimDone); }

    void AnimDone();
};
