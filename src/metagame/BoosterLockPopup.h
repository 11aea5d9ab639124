#pragma once

#include <string>
#include <vector>

#include "platform/scene/Component.h"

class Label;

/// Tells the player, in a level, from which level on a locked power can be used. The game is paused meanwhile.
class BoosterLockPopup final : public Component {
public:
    static inline Ref<BoosterLockPopup> Obj;

    /// One description for each power that can be locked.
    std::vector<Ref<SceneObject>> LockBooster;  // set by the scene
    Ref<Label> BoosterName, UnlockText;         // set by the scene

    void ShowBoosterLockpopup(int no, const std::string& bsname, int lno);
    void HideBoosterLockpopup();

private:
    void wake() override { Obj = this; }
    void start() override;

    void showOnly(int no);
};
