/*
 * Handles a tap on a pre-level booster: an owned one is chosen or dropped, any other opens this
 * panel with an offer. `DisplayBooster` remembers the name in `selectedButton`, and
 * `PurchaseBooster` looks the booster up again from it. Either way of closing goes through
 * `HidePanel`, and after a purchase `showpopup` brings the target board back. `open_` tells
 * whether the panel is up, and guards against buying or closing twice.
 */
#include "metagame/BoosterPanel.h"

#include "board/DruskLevelParserXML.h"
#include "metagame/LController.h"
#include "metagame/MetaGame.h"
#include "metagame/SelectedBoosterAnim.h"
#include "metagame/TargetBoard.h"
#include "metagame/TargetPage.h"
#include "platform/render/Label.h"
#include "platform/scene/SceneObject.h"
#include "platform/tween/Tween.h"
#include "services/CoinNotice.h"
#include "services/StoreManager.h"
#include "social/SliderControlHorizontal.h"

namespace {
constexpr float growTime = 0.6f;
constexpr float shrinkTime = 0.3f;
constexpr float boardReturnDelay = 1;

void showFriendsStrip(bool shown) {
    if (SliderControlHorizontal::mee) SliderControlHorizontal::mee->setScrollCameraActive(shown);
}
}  // namespace

void BoosterPanel::wake() {
    showCoins();
    obj = this;
    ResetValues();
    object().setActive(false);
}

void BoosterPanel::DisplayBooster(const std::string& name) {
    selectedButton = name;
    const PreLevelBooster* booster = PreLevelBooster::named(name);
    if (!booster) return;
    // The second argument flips the choice: a booster with `selected` at 0 is chosen, one at 1 is
    // dropped.
    if (booster->stock() > 0) return SelectedBoosterAnim::obj->choose(booster->slot, *booster->selected < 1);

    TargetBoard::obj->MoveTarget();
    open_ = true;
    object().setActive(true);
    // `HidePanel` leaves the panel active at scale zero, so it has to grow again each time.
    Tween::scaleTo(object(), Axes::onlyXY(booster->panelScale, booster->panelScale),
                   {.time = growTime, .ease = Ease::OutBack});
    booster1->setActive(booster->slot == ColourSlot);
    booster2->setActive(booster->slot == RowSlot);
    booster3->setActive(booster->slot == ColumnSlot);
    boostername_title->text = booster->title;
    showFriendsStrip(false);
    showCoins();
}

void BoosterPanel::PurchaseBooster() {
    const PreLevelBooster* booster = PreLevelBooster::named(selectedButton);
    if (!open_ || !booster) return;

    const int coins = StoreManager::SHOWCOINS();
    // With 25 coins and no stock the player ends up with 0 coins and 3 boosters; with 24 the coin
    // notice appears.
    if (coins >= packPrice && booster->stock() <= 0) {
        // Sets the stock rather than adding to it, which fits because nothing was left.
        booster->setStock(packSize);
        StoreManager::SaveCoins(coins - packPrice);
        TargetBoard::obj->showBoosterStock();
        // Clears `open_`, so another tap during the shrinking buys nothing.
        HidePanel(/*isOpenedBuyCoins=*/false);
    } else {
        HidePanel(/*isOpenedBuyCoins=*/true);
        TargetBoard::obj->HideTarget();
        LController::ChallengeMode = false;
        LController::isEnabled = true;
        CoinNotice::show();
    }
    showCoins();
}

void BoosterPanel::HidePanel(bool isOpenedBuyCoins) {
    // A second call would otherwise queue `showpopup` again.
    if (!open_) return;
    open_ = false;
    Tween::scaleTo(object(), Axes::onlyXY(0, 0), {.time = shrinkTime, .ease = Ease::InBack});
    if (isOpenedBuyCoins) return;
    TargetPage::obj->HidePageAnimation();
    // The panel is gone after 0.3 seconds, well before the board returns.
    callAfter(boardReturnDelay, &BoosterPanel::showpopup);
}

void BoosterPanel::showpopup() {
    TargetBoard::obj->ShowElements(DruskLevelParserXML::currentLevel);
    showFriendsStrip(true);
}

void BoosterPanel::HideSelectBooster() {
    TargetBoard::obj->HideBlackImage();
    LController::isEnabled = true;
}

void BoosterPanel::ShowPanel() {
    MetaGame::playClick();
    TargetBoard::obj->ShowBlackImage();
    open_ = true;
    object().setActive(true);
    LController::isEnabled = false;
}

void BoosterPanel::ResetValues() {
    // `selected` points to a counter kept outside the booster entry, so constant entries can still
    // be reset.
    for (const PreLevelBooster& booster : PreLevelBooster::all()) *booster.selected = 0;
}

void BoosterPanel::showCoins() {
    TotalCoins->setNumber(StoreManager::SHOWCOINS());
}
