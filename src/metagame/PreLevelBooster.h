#pragma once

#include <array>
#include <string_view>

enum BoosterSlot { ColourSlot, RowSlot, ColumnSlot };

/// One of the three boosters that can be chosen on the target board and start the level as a special piece.
struct PreLevelBooster {
    BoosterSlot slot;
    /// Also the name of its slot's object.
    const char* name;
    const char* title;
    float panelScale;
    /// The slot opens when the unlocked level reaches this.
    int unlockLevel;
    const char* unlockKey;
    int (*stock)();
    void (*setStock)(int);
    /// 1 while it is chosen for the next level.
    int* selected;

    /// In the order of the slots.
    static const std::array<PreLevelBooster, 3>& all();
    /// Null for an unknown name.
    static const PreLevelBooster* named(std::string_view boosterName);
};
