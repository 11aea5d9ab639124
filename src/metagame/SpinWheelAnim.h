#pragma once

#include "platform/scene/Component.h"

/// Brings the spin wheel's page down over the map, and takes it away again.
class SpinWheelAnim final : public Component {
public:
    /// The page's local y when it is open, and when it is out of sight.
    static constexpr float shownY = -2.94f, hiddenY = 12;

    static inline Ref<SpinWheelAnim> obj;

    Ref<SceneObject> SpinBtn, CloseBtn;

    void ShowSpinWheel();
    void HideSpinWheel();
    void AfterAnim();

private:
    void wake() override { obj = this; }
    void start() override;
    void stopMoving();
};
