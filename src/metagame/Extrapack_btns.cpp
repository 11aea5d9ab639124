/*
 * Turns taps on the power strip into a selected power, a purchase or a notice that the power is
 * locked. The button's object name is the key: `onClick` stores it in `selectedPowerIs`, finds its
 * slot and branches on whether the slot is usable and how many are owned. The key and `clickcount`
 * are static, so all the buttons share one selection. A purchase spans two taps, with the key
 * carrying the choice from `onClick` to `ConformPurchasesBooster`.
 */
#include "metagame/Extrapack_btns.h"

#include <utility>

#include "goals/WinningConditions.h"
#include "metagame/BoosterLockPopup.h"
#include "metagame/BoosterStrip.h"
#include "metagame/ExtraPack.h"
#include "metagame/PowerCatalogue.h"
#include "metagame/TargetBoard.h"
#include "platform/Log.h"
#include "platform/scene/SceneObject.h"
#include "services/Availability.h"
#include "services/CoinNotice.h"
#include "services/ListenerClass.h"
#include "services/RPlayer.h"

namespace {

// By `PowerSlot`.
constexpr std::array buyCalls{StoreManager::GET_LOLYPOP,         StoreManager::GET_MAGICALBALL,
                              StoreManager::GETROWCLEAR_BOOSTER, StoreManager::GETCOLUMNCLEAR_BOOSTER,
                              StoreManager::GET_CHOCOPLUSPOWER,  StoreManager::GET_FREESWITCH,
                              StoreManager::GET_CHOCOGRID,       StoreManager::GET_COLORCHANGER};

constexpr int boxWithoutPicture = 8;

int buyBoxOf(const PowerOffer* offer) {
    // Offers must point into `powerOffers`, since the distance from its start is the index; the
    // third entry gives box 3.
    return offer ? static_cast<int>(offer - powerOffers.data()) + 1 : boxWithoutPicture;
}

void buy(int slot) {
    // The purchase call comes first, so a refusal leaves the count untouched and shows the coin
    // notice instead.
    if (!buyCalls[slot]()) {
        CoinNotice::show();
        return;
    }
    ExtraPack::powerPacks[slot] += powersPerPurchase;
    ListenerClass::sendEventTypeOf(VoskEvents::POWERUP_BUY_STATUS, StoreManager::powerKeys[slot]);
    if (RPlayer::obj) RPlayer::obj->PlaySource5Clip(Source5Clip::Coins);
}

}  // namespace

void Extrapack_btns::update() {
    showAvailable(object(), canAct());
}

bool Extrapack_btns::canAct() const {
    if (WinningConditions::obj && WinningConditions::obj->isGameOver) return false;
    const std::optional<int> slot = StoreManager::powerSlotOf(object().name);
    // A name that is no power's key passes here and is dropped by `onClick`. A locked power is
    // refused only while help is showing.
    return !slot || !BoosterStrip::obj || BoosterStrip::obj->slot(*slot).usable || !TargetBoard::IsHelpShowing;
}

void Extrapack_btns::onClick() {
    if (!canAct()) return;
    selectedPowerIs = object().name;
    const std::optional<int> slot = StoreManager::powerSlotOf(selectedPowerIs);
    if (!slot) return;
    if (RPlayer::obj) RPlayer::obj->PlayClip(GeneralClip::Button);
    // Any tap puts out the mittens' highlight, and a swap must not spend them unseen.
    if (std::exchange(ExtraPack::Switchfreely, false)) Log::info("Free Switch Deactivated..");

    const PowerOffer* offer = powerOfferFor(*slot);
    if (!BoosterStrip::obj->slot(*slot).usable) {
        // Whatever was lit is no longer the selected power.
        clearSelections();
        if (offer && BoosterLockPopup::Obj)
            BoosterLockPopup::Obj->ShowBoosterLockpopup(offer->lockPicture, offer->name, offer->unlockLevel);
    } else if (ExtraPack::powerPacks[*slot] < 1) {
        // The box is answered later, so `selectedPowerIs` must keep this key; the call below
        // clears only the highlight and `clickcount`.
        BoosterStrip::obj->ShowPurchaseConform(buyBoxOf(offer));
        commonCodeForPowerUps();
    } else {
        toggle(*slot);
    }
}

void Extrapack_btns::toggle(int slot) {
    // This has to be read before `clearSelections` zeroes the array, or a second tap could never
    // deselect.
    const bool wasSelected = clickcount[slot] != 0;
    clearSelections();
    if (wasSelected) {
        selectedPowerIs = noPower;
    } else {
        clickcount[slot] = 1;
        BoosterStrip::obj->HiLightIcon(selectedPowerIs);
    }
}

bool Extrapack_btns::isChoicePending() {
    const std::optional<int> slot = StoreManager::powerSlotOf(selectedPowerIs);
    if (!slot || !BoosterStrip::obj) return false;
    // Armed mittens stay lit until their swap, but have done with the key.
    const bool isInHand = clickcount[*slot] != 0 && !ExtraPack::Switchfreely;
    // Opening the buy box has already cleared `clickcount`, so the box itself shows that a choice
    // is still pending.
    return isInHand || BoosterStrip::obj->buyConformBox->isActive();
}

void Extrapack_btns::ConformPurchasesBooster() {
    if (const std::optional<int> slot = StoreManager::powerSlotOf(selectedPowerIs)) {
        buy(*slot);
        if (BoosterStrip::obj) BoosterStrip::obj->HidePurchaseConform();
    }
    StoreManager::saveBoosterArray(ExtraPack::powerPacks);
    // The key is dropped last, because the slot to buy is looked up from it.
    ClearPurchases();
}

void Extrapack_btns::clearSelections() {
    if (BoosterStrip::obj) BoosterStrip::obj->HiLightDownToNorm();
    clickcount = {};
}

void Extrapack_btns::commonCodeForPowerUps() {
    ExtraPack::updatePowerpackText();
    clearSelections();
}
