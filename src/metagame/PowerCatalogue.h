#pragma once

#include <array>

#include "services/StoreManager.h"

/// A power that the player can unlock and buy.
struct PowerOffer {
    int slot;
    const char* name;
    const char* description;
    int price;
    /// It can be used once this level has been won.
    int unlockLevel;
    const char* unlockedKey;
    /// Its place among the pictures of the lock pop-up.
    int lockPicture;
};

/// In the order of the buy box's numbers, which count from 1.
inline constexpr std::array<PowerOffer, 5> powerOffers{{
    {PowerSlot::Lollipop, "Flumber Popper", "Pops one flumber\nfrom the board", StoreManager::lolypop_amt,
     StoreManager::LOLIPOP_UNLOCK_LVL, StoreManager::LOLIPOP_UNLOCK_LVL_STR, 0},
    {PowerSlot::MagicBall, "Color Cake", "Removes all flumbers of\none color from the board",
     StoreManager::magicball_amt, StoreManager::MAGIC_UNLOCK_LVL, StoreManager::MAGIC_UNLOCK_LVL_STR, 3},
    {PowerSlot::ChocoPlus, "Criss Cross Cutters", "Clears one row and one\ncolumn full of flumbers",
     StoreManager::chocopluspwr_amt, StoreManager::CHACOPLUS_UNLOCK_LVL, StoreManager::CHACOPLUS_UNLOCK_LVL_STR, 1},
    {PowerSlot::FreeSwitch, "Oven Mittens", "Helps to make\none free swap", StoreManager::freeswitch_amt,
     StoreManager::SWAP_UNLOCK_LVL, StoreManager::SWAP_UNLOCK_LVL_STR, 4},
    {PowerSlot::ChocoGrid, "Flavour Bomb", "Explodes to clear\nnearby flumbers", StoreManager::chocogrid_amt,
     StoreManager::GRID_UNLOCK_LVL, StoreManager::GRID_UNLOCK_LVL_STR, 2},
}};

/// How many of a power one purchase gives.
inline constexpr int powersPerPurchase = 3;

/// Null for the powers that are never on offer.
constexpr const PowerOffer* powerOfferFor(int slot) {
    for (const PowerOffer& offer : powerOffers)
        if (offer.slot == slot) return &offer;
    return nullptr;
}
