#pragma once

#include <string>

#include "platform/scene/Component.h"

class Label;

/// Describes a pre-level booster and sells a pack of it. It takes the target board's place while it is up.
class BoosterPanel final : public Component {
public:
    static constexpr int packPrice = 25;
    static constexpr int packSize = 3;

    static inline Ref<BoosterPanel> obj;
    /// The name of the booster on show.
    static inline std::string selectedButton;

    Ref<SceneObject> booster1, booster2, booster3;  // set by the scene
    Ref<Label> boostername_title, TotalCoins;       // set by the scene

    /// A tap on a slot of the board: chooses or drops the booster, or offers a pack when none is owned.
    void DisplayBooster(const std::string& name);
    void PurchaseBooster();
    /// The target board comes back afterwards, unless the panel closes for want of coins.
    void HidePanel(bool isOpenedBuyCoins);
    void showpopup();
    void HideSelectBooster();
    void ShowPanel();
    static void ResetValues();

private:
    void wake() override;

    void showCoins();

    bool open_ = false;
};
