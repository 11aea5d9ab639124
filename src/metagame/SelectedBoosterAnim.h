#pragma once

#include "metagame/PreLevelBooster.h"
#include "platform/scene/Component.h"

/// Keeps the tick on each booster slot of the target board in step with the player's choice.
class SelectedBoosterAnim final : public Component {
public:
    static inline Ref<SelectedBoosterAnim> obj;

    Ref<SceneObject> RightMark, RightMark_H, RightMark_V;  // set by the scene

    void choose(BoosterSlot slot, bool chosen);
    void chooseNone();

    void ShowColorBooster() { choose(ColourSlot, true); }
    void DeslectColorBooster() { choose(ColourSlot, false); }
    void ShowHorizontalPower() { choose(RowSlot, true); }
    void DeselectHorizontalPower() { choose(RowSlot, false); }
    void ShowVerticlePower() { choose(ColumnSlot, true); }
    void DeselectVerticlePower() { choose(ColumnSlot, false); }
    void HideAllRightMarks();

private:
    void wake() override { obj = this; }
    void start() override { HideAllRightMarks(); }
};
