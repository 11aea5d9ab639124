#pragma once

#include <array>
#include <vector>

#include "platform/scene/Component.h"
#include "services/StoreManager.h"

class Label;

/// How many of each in-level power the player owns, and the numbers that show it on the strip.
class ExtraPack final : public Component {
public:
    static inline Ref<ExtraPack> mee;
    /// The free switch is armed: the next swap needs no match.
    static inline bool Switchfreely = false;
    /// The colour that the colour changer gives.
    static inline int ColorPowerNumber = 0;
    /// By `PowerSlot`. Whoever changes it saves it with `StoreManager::saveBoosterArray`.
    static inline std::vector<int> powerPacks = std::vector<int>(PowerSlot::Count);

    /// By `PowerSlot`.
    std::array<Ref<Label>, PowerSlot::Count> specialPacks_txt;
    Ref<SceneObject> colorchangerPwr;

    /// Shows each count, or "+" where there is none left.
    static void updatePowerpackText();
    /// Draws the colour changer's next colour and shows it on its icon.
    void colorbomb();

private:
    void wake() override { mee = this; }
    void start() override;
};
