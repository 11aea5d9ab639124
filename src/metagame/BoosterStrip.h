#pragma once

#include <string_view>

#include "platform/scene/Component.h"
#include "platform/scene/Template.h"
#include "services/StoreManager.h"

class Label;

/// The strip of in-level powers under the board: which are usable, which is lit, and the box that sells more.
/// A slot that the scene does not show leaves its objects unset.
class BoosterStrip final : public Component {
public:
    static inline Ref<BoosterStrip> obj;
    static inline bool LolyPopEnabled = false, MagicStickEnabled = false, RocketHEnabled = false,
                       RocketVEnabled = false, ChacoPlusEnabled = false, FreeSwitchEnabled = false,
                       ChacoGridEnabled = false, ColorChangerEnabled = false;

    Ref<SceneObject> icon1_bg_disabled, icon2_bg_disabled, icon3_bg_disabled, icon4_bg_disabled, icon5_bg_disabled,
        icon6_bg_disabled, icon7_bg_disabled, icon8_bg_disabled;
    Ref<SceneObject> icon1_no_text, icon2_no_text, icon3_no_text, icon4_no_text, icon5_no_text, icon6_no_text,
        icon7_no_text, icon8_no_text;
    Ref<SceneObject> lolypop_icon, magicstrip_icon, rocket_h_icon, rocket_v_icon, chacoplus_icon, freeswitch_icon,
        chacogrid_icon, colorchanger_icon;
    Ref<SceneObject> highlight_loly, highlight_magicstick, highlight_rocket_h, highlight_rocket_v, highlight_chacoplus,
        hightlight_freeswitch, highlight_chocogrid, highlight_colorch;

    /// The lollipop that strikes a piece, and the crumbs it leaves.
    Ref<SceneObject> lolipopanim;
    Template lolipopanimeffect;

    Ref<SceneObject> buyConformBox;
    Ref<SceneObject> disp_bx_loly, disp_bx_magic, disp_bx_chacoplus, disp_bx_freeswitch, disp_bx_grid;
    Ref<Label> availablecoins, boostername, boostercost, Discription;

    /// The fields above that belong to one slot.
    struct Slot {
        Ref<SceneObject>& lockedLook;
        Ref<SceneObject>& countText;
        Ref<SceneObject>& icon;
        Ref<SceneObject>& highlight;
        bool& usable;
    };
    Slot slot(int index);
    /// The field that holds the picture of buy box 1 to 5.
    Ref<SceneObject>& boxPicture(int no);

    void HiLightDownToNorm();
    void HiLightIcon(std::string_view pwr);
    /// Only the show: the board does the damage.
    void swingLollipopAt(Vec3 position);

    /// Pauses the level and opens the buy box of that number.
    void ShowPurchaseConform(int no);
    void HidePurchaseConform();
    void ShowConformBooster(int no);
    void HideConformBoosters();

    void setUsable(int index, bool usable);
    void enableLolypop() { setUsable(PowerSlot::Lollipop, true); }
    void disableLolypop() { setUsable(PowerSlot::Lollipop, false); }
    void enableMagicStick() { setUsable(PowerSlot::MagicBall, true); }
    void disableMagicStick() { setUsable(PowerSlot::MagicBall, false); }
    void enableRocketH() { setUsable(PowerSlot::RocketH, true); }
    void disableRocketH() { setUsable(PowerSlot::RocketH, false); }
    void enableRocketV() { setUsable(PowerSlot::RocketV, true); }
    void disableRocketV() { setUsable(PowerSlot::RocketV, false); }
    void enableChacoPlus() { setUsable(PowerSlot::ChocoPlus, true); }
    void disableChacoPlus() { setUsable(PowerSlot::ChocoPlus, false); }
    void enableFreeSwitch() { setUsable(PowerSlot::FreeSwitch, true); }
    void disableFreeSwitch() { setUsable(PowerSlot::FreeSwitch, false); }
    void enableChacoGrid() { setUsable(PowerSlot::ChocoGrid, true); }
    void disableChacoGrid() { setUsable(PowerSlot::ChocoGrid, false); }
    void enableColorChanger() { setUsable(PowerSlot::ColorChanger, true); }
    void disableColorChanger() { setUsable(PowerSlot::ColorChanger, false); }

private:
    void wake() override;
};
