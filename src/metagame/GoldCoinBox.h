#pragma once

#include "platform/scene/Component.h"

/// The challenge reward box: rocks until it is tapped, then shows the coins won.
/// The end of the level has paid them; the box only shows the matching picture.
class GoldCoinBox final : public Component {
public:
    static inline Ref<GoldCoinBox> obj;

    Ref<SceneObject> GbClose, GbOPen, TapImg, Coins50, coins100;

    /// Opens the box, once.
    void ShowGoldBox();
    void showCongratulation();

private:
    void wake() override { obj = this; }
    void start() override;

    Ref<SceneObject> coinimg;
};
