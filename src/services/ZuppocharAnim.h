#pragma once

#include "platform/scene/Component.h"

class Animator;

/// The mascot beside the board. Each of its operations is also a message of the same name, for its clips to send.
class ZuppocharAnim final : public Component {
public:
    /// The parameter of the `Animator` on the same object, and its values.
    static constexpr const char* clipParameter = "ZuppoCount";
    enum Clip { Idle = 0, Clap = 1, Watch = 2, Hint = 4, JumpClap = 6, Moonwalk = 7, Hello = 8 };

    static inline Ref<ZuppocharAnim> obj;

    Ref<Animator> anim;
    /// The last clip chosen at random.
    int no = Clap;

    ZuppocharAnim();

    void RandomAnim();
    void HintClip();
    void HelloClip() { show(Hello); }
    void MoonWalk() { showWithSound(Moonwalk); }
    void JumpAndClap() { showWithSound(JumpClap); }

    void ClapEnded() { show(Idle); }
    void WatchEnded() { show(Idle); }
    void HelloEnded() { show(Idle); }
    void HintAnimEnded() { show(Idle); }
    void JumpAndClapEnded() { show(Idle); }
    void BalleBalleEnd() { show(Idle); }
    void HappyJumpEnd() { show(Idle); }
    void MoonWalkEnded();

private:
    void wake() override;
    void show(int clip);
    void showWithSound(int clip);
};
