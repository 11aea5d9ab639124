/*
 * Each choice is written twice, to the store's flag through the booster table and to the tick on
 * the slot.
 */
#include "metagame/SelectedBoosterAnim.h"

#include "platform/scene/SceneObject.h"

void SelectedBoosterAnim::choose(BoosterSlot slot, bool chosen) {
    *PreLevelBooster::all()[slot].selected = chosen ? 1 : 0;
    // The marks are listed in the order of `BoosterSlot`.
    std::array{RightMark, RightMark_H, RightMark_V}[slot]->setActive(chosen);
}

void SelectedBoosterAnim::chooseNone() {
    for (const PreLevelBooster& booster : PreLevelBooster::all()) choose(booster.slot, false);
}

// Clears only the ticks; unlike `chooseNone`, it leaves the store's flags as they are.
void SelectedBoosterAnim::HideAllRightMarks() {
    for (const auto& tick : {RightMark, RightMark_H, RightMark_V}) tick->setActive(false);
}
