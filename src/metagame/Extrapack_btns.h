#pragma once

#include <array>
#include <string>

#include "platform/scene/Component.h"
#include "services/StoreManager.h"

/// A button of the power strip, on an object named after its power's key. A tap selects or deselects the power,
/// offers more of it, or says when it unlocks. The board applies whichever power is selected.
class Extrapack_btns final : public Component {
public:
    static constexpr const char* noPower = "None";

    static inline std::string selectedPowerIs = noPower;
    static inline std::string powerOnpanel = noPower;
    /// 1 for the selected slot.
    static inline std::array<int, PowerSlot::Count> clickcount{};

    /// The buy box's Yes.
    static void ConformPurchasesBooster();
    static void ClearPurchases() { selectedPowerIs = noPower; }
    /// Puts out the highlights; the selected key stays.
    static void clearSelections();
    /// The same, with the counts shown afresh.
    static void commonCodeForPowerUps();
    /// Whether the selected key is yet to be used or bought, rather than left over from a power that has been used.
    static bool isChoicePending();

private:
    void update() override;
    void onClick() override;
    /// Whether a tap would do anything now: a locked power's pop-up stays away during a lesson, and nothing acts once
    /// the level has ended.
    bool canAct() const;
    static void toggle(int slot);
};
