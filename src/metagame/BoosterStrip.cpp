/*
 * Keeps the strip of in-level powers in step with what the player may use, and runs the box that
 * sells them. `wake` decides for each slot whether it is usable, and `setUsable` is the one place
 * that turns this into flag, look and opacity. Slots are reached by index through `slot`, while
 * buy boxes are numbered from 1 and match `powerOffers` by number minus one.
 */
#include "metagame/BoosterStrip.h"

#include "board/GameManager.h"
#include "metagame/LController.h"
#include "metagame/PowerCatalogue.h"
#include "platform/Log.h"
#include "platform/render/Label.h"
#include "platform/scene/SceneObject.h"
#include "platform/storage/Prefs.h"
#include "platform/tween/Tween.h"

namespace {

constexpr float lockedOpacity = 0.3f;
constexpr float lollipopScale = 2, lollipopGrowTime = 0.5f;
// `boxPicture` has five pictures, so more offers than that would make its lookup throw.
constexpr int boxCount = powerOffers.size();

// Accepts an unset object, as a scene may leave out some slots.
void show(SceneObject* object, bool shown) {
    if (object) object->setActive(shown);
}

}  // namespace

// The result refers to the fields themselves, so writing `usable` changes the static flag. The
// rows must follow the `PowerSlot` numbering; an index outside it throws.
BoosterStrip::Slot BoosterStrip::slot(int index) {
    const std::array<Slot, PowerSlot::Count> slots{{
        {icon1_bg_disabled, icon1_no_text, lolypop_icon, highlight_loly, LolyPopEnabled},
        {icon2_bg_disabled, icon2_no_text, magicstrip_icon, highlight_magicstick, MagicStickEnabled},
        {icon3_bg_disabled, icon3_no_text, rocket_h_icon, highlight_rocket_h, RocketHEnabled},
        {icon4_bg_disabled, icon4_no_text, rocket_v_icon, highlight_rocket_v, RocketVEnabled},
        {icon5_bg_disabled, icon5_no_text, chacoplus_icon, highlight_chacoplus, ChacoPlusEnabled},
        {icon6_bg_disabled, icon6_no_text, freeswitch_icon, hightlight_freeswitch, FreeSwitchEnabled},
        {icon7_bg_disabled, icon7_no_text, chacogrid_icon, highlight_chocogrid, ChacoGridEnabled},
        {icon8_bg_disabled, icon8_no_text, colorchanger_icon, highlight_colorch, ColorChangerEnabled},
    }};
    return slots.at(index);
}

Ref<SceneObject>& BoosterStrip::boxPicture(int no) {
    return *std::array{&disp_bx_loly, &disp_bx_magic, &disp_bx_chacoplus, &disp_bx_freeswitch, &disp_bx_grid}.at(no -
                                                                                                                 1);
}

void BoosterStrip::wake() {
    obj = this;
    Log::info("LoadThisLevel.ChallengeMode:={}", LController::ChallengeMode);
    const int unlockedLevel = Prefs::getInt(StoreManager::levelsUnlockedStr);
    for (int index = 0; index < PowerSlot::Count; ++index) {
        const PowerOffer* offer = powerOfferFor(index);
        // The level must be passed, not just reached: an unlock level of 5 needs 6 here.
        const bool earned = offer && unlockedLevel > offer->unlockLevel;
        if (earned) Prefs::setInt(offer->unlockedKey, 1);
        // Challenge mode opens each power that has an offer, but without storing it as unlocked. A
        // slot without an offer starts locked.
        setUsable(index, earned || (offer && LController::ChallengeMode));
    }
    show(lolipopanim, false);
    show(buyConformBox, false);
    HiLightDownToNorm();
    HideConformBoosters();
}

void BoosterStrip::setUsable(int index, bool usable) {
    const Slot parts = slot(index);
    parts.usable = usable;
    show(parts.lockedLook, !usable);
    show(parts.countText, usable);
    if (parts.icon) Tween::fadeTo(*parts.icon, usable ? 1 : lockedOpacity);
}

void BoosterStrip::HiLightDownToNorm() {
    Log::info("deselct effect");
    for (int index = 0; index < PowerSlot::Count; ++index) show(slot(index).highlight, false);
}

// Adds a highlight without clearing others; `HiLightDownToNorm` does that. An unknown name lights
// nothing.
void BoosterStrip::HiLightIcon(std::string_view pwr) {
    Log::info("LOLY HIGHLIGHTING>>>{}", pwr);
    if (const std::optional<int> index = StoreManager::powerSlotOf(pwr)) show(slot(*index).highlight, true);
}

void BoosterStrip::swingLollipopAt(Vec3 position) {
    // The shrinking that follows the last strike may be still to come.
    Tween::stop(*lolipopanim);
    lolipopanim->setActive(true);
    lolipopanim->setPosition(position);
    // Back to normal size first, so each strike grows from 1 to 2 wherever the last one stopped.
    lolipopanim->localScale = Vec3{1};
    Tween::scaleTo(*lolipopanim, Axes::onlyXY(lollipopScale, lollipopScale), {.time = lollipopGrowTime});
}

// The pause lasts until `HidePurchaseConform` lifts it.
void BoosterStrip::ShowPurchaseConform(int no) {
    GameManager::gamePaused = true;
    ShowConformBooster(no);
    show(buyConformBox, true);
}

void BoosterStrip::HidePurchaseConform() {
    Log::info("againnnnnnnnnnnnnnnnnnnn");
    GameManager::gamePaused = false;
    show(buyConformBox, false);
}

void BoosterStrip::ShowConformBooster(int no) {
    // Clears the picture of the box shown before, so at most one is visible.
    HideConformBoosters();
    // A number outside the range leaves the name, cost and description as they were; the coins are
    // refreshed regardless.
    if (no >= 1 && no <= boxCount) {
        const PowerOffer& offer = powerOffers[no - 1];
        show(boxPicture(no), true);
        boostername->text = offer.name;
        boostercost->text = "Cost :" + std::to_string(offer.price);
        Discription->text = offer.description;
    }
    availablecoins->text = "Available :" + std::to_string(StoreManager::SHOWCOINS());
}

void BoosterStrip::HideConformBoosters() {
    for (int no = 1; no <= boxCount; ++no) show(boxPicture(no), false);
}
