#pragma once

#include <string>

#include "platform/scene/Component.h"

/// The one click script of every menu and pop-up button. A press punches the button and then runs the row of the
/// click table (see `ClickTable.cpp`) that bears the object's name.
class onMouseDownFun final : public Component {
public:
    /// The booster whose plus button was pressed last.
    static inline std::string clickBtName;
    /// The level is ending without the offer of more moves or seconds.
    static inline bool EndCLick = false;

    /// False acts in the frame of the press, without the punch.
    bool EnablePress = true;
    Ref<SceneObject> VideoBTn;

    void AfterClick();
    /// Makes `VideoBTn` pressable again after a while.
    Routine enabledVideobtn();

    static void ShowBooster();
    /// Clears the level record before the level is read again for a replay.
    static void Resettarget();
    /// Chooses no pre-level booster.
    static void ResetValues();
    static void AfterNextButtonClick();

private:
    void wake() override;
    void onPointerDown() override;
};
