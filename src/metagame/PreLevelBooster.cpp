/*
 * Holds one constant table that ties each booster slot to its texts, unlock rule, stock functions
 * and selection flag. Callers may keep pointers into it, as it lasts as long as the program.
 */
#include "metagame/PreLevelBooster.h"

#include "goals/LcAnim.h"
#include "services/StoreManager.h"

// The entries must stay in the order of `BoosterSlot`, because `SelectedBoosterAnim::choose` uses
// the slot as an index. The unlock keys follow the slot order, while stock and selection follow
// the store's numbers.
const std::array<PreLevelBooster, 3>& PreLevelBooster::all() {
    // The store numbers the column booster 2 and the row booster 3; the board shows them the other way round.
    static constexpr std::array<PreLevelBooster, 3> boosters{{
        {ColourSlot, "ColorBomb", "Color Cake", 0.85f, 4, LcAnim::booster1_unlock, StoreManager::GET_BOOSTER1_SAVED,
         StoreManager::SET_BOOSTER1, &StoreManager::isBooster1_selected},
        {RowSlot, "HR_Power", "Horizontal Power", 1, 11, LcAnim::booster2_unlock, StoreManager::GET_BOOSTER3_SAVED,
         StoreManager::SET_BOOSTER3, &StoreManager::isBooster3_selected},
        {ColumnSlot, "VR_Power", "Vertical Power", 1, 12, LcAnim::booster3_unlock, StoreManager::GET_BOOSTER2_SAVED,
         StoreManager::SET_BOOSTER2, &StoreManager::isBooster2_selected},
    }};
    return boosters;
}

const PreLevelBooster* PreLevelBooster::named(std::string_view boosterName) {
    for (const PreLevelBooster& booster : all())
        if (booster.name == boosterName) return &booster;
    return nullptr;
}
