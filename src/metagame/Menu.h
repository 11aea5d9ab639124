#pragma once

#include "platform/scene/Component.h"

class Animator;

/// The main menu: plays the title's intro, marks the first run, and leads on to the map.
class Menu final : public Component {
public:
    static inline Ref<Menu> obj;

    Ref<SceneObject> Tittle, Play, PaperParticle, Tint;  // set by the scene
    Ref<Animator> TittleAnimation;                       // set by the scene

    /// Covers the menu with `Tint` and loads the map.
    void CloudAnim();
    void Loading();
    void TittleAnim();
    void CharPlayAnim();
    void StopAnim();
    void runActionss();

private:
    void wake() override;
    void start() override;

    int count = 1;  // 2 once the confetti has been switched on
};
