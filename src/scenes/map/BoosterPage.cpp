/*
 * Builds the shop page that serves all three boosters. Frame, badge, price and coin counter exist
 * once, while each booster has a group with its picture and sentence; `BoosterPanel` receives
 * these groups and the labels that it has to fill.
 */
#include "metagame/BoosterPanel.h"
#include "metagame/PreLevelBooster.h"
#include "scenes/kit/Showcase.h"
#include "scenes/map/MapParts.h"

void addBoosterPanel(MapScene& scene) {
    const Ui page = scene.pages.group("BoosterShop");
    // The page starts shrunk to nothing and shows only once its scale is raised.
    page->localScale = {0, 0, 1};
    auto& panel = page->add<BoosterPanel>();

    page.card({0, 0}, {920, 1120});
    panel.boostername_title = page.ribbon("", {0, 550}, 760).label();
    page.closeButton("BPClose", {425, 510});
    addShowcase(page, {0, 210}, 520);

    // The three groups lie at the same place and would cover one another if shown together. The
    // slot picks the picture, so `boosterPictures` must stay in slot order.
    const auto describe = [&](BoosterSlot slot, std::string sentence) {
        const Ui booster = page.group("Booster");
        keepFloating(booster.picture(boosterPictures[slot], {0, 205}, 300), 16, 2);
        booster.text(std::move(sentence), {0, -90}, 48);
        return booster;
    };
    panel.booster1 = describe(ColourSlot, "Start the level with a cake that clears every flumber of one color.");
    panel.booster2 = describe(RowSlot, "Start the level with a striped flumber that clears a whole row.");
    panel.booster3 = describe(ColumnSlot, "Start the level with a striped flumber that clears a whole column.");
    page.picture("ui/badge", {165, 90}, 130).title("x" + std::to_string(BoosterPanel::packSize), {0, 2}, 58);

    // The caption is empty because the face is composed of three parts: the word, the coin and the
    // price.
    const Ui buy = page.button("BOOSTER_BUY", "", {0, -275}, Glaze::Orange, {500, 160});
    buy.title("Buy", {-105, 8}, 70);
    buy.picture("items/coin", {35, 8}, 92);
    buy.title(std::to_string(BoosterPanel::packPrice), {135, 8}, 70);

    page.text("You have", {-160, -435});
    panel.TotalCoins = addCoinPill(page, {125, -435}).label();
}
