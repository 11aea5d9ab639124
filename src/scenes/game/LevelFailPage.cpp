/*
 * Builds the page shown when a level is lost, hidden at first. `LFAnim`, added to the page, gets
 * hold of the parts it moves: the main card, the lost-life card, the cake and the retry button.
 * The navigator gets the level number's label and the main board. Nothing moves from here apart
 * from the mascot and the cloud.
 */
#include "goals/LFAnim.h"
#include "goals/PopUpNavigator.h"
#include "platform/render/ParticleEmitter.h"
#include "scenes/game/LevelDisplay.h"
#include "scenes/kit/Mascot.h"

namespace {

void addRainCloud(const Ui& card, Vec2 at) {
    const Ui cloud = card.group("Cloud", at);
    // At 9 drops a second that live 0.7 seconds, about six are in the air at once. Each covers 240
    // * 0.7 = 168 design pixels.
    cloud.group("Rain", {0, -40})
        ->add<ParticleEmitter>(ParticleStyle{.sprites = {cloud.sprite("mascot/tear", 20)},
                                             .rate = 9,
                                             .duration = 1,
                                             .loop = true,
                                             .lifetime = 0.7f,
                                             .area = cloud.units({150, 10}),
                                             .direction = 270,
                                             .speed = cloud.units(240)});
    cloud.picture("level_end/rain_cloud", {0, 0}, 230);
    addIdle(cloud, AnimType::LEFTRIGHT, card.units(16), 2.6f);
}

}  // namespace

void addLevelFailPage(const Ui& screen, PopUpNavigator& navigator) {
    const Ui page = screen.group("LevelFail", {0, 10}).hidden();
    auto& entry = page->add<LFAnim>();

    // It starts behind the card and drops out from under it.
    const Ui lifeLost = page.group("Board2", {0, 72});
    lifeLost.card({0, 0}, {640, 300});
    lifeLost.picture("items/heart_broken", {-196, -42}, 116);
    lifeLost.heading("You lost a life", {62, -42}, 54);
    entry.Board2 = lifeLost;

    const Ui board = page.group("Board1");
    const Ui card = board.card({0, 90}, {880, 1000});
    // The ribbon is made without text, and the navigator holds its label so that the level number
    // can be written later.
    navigator.LEVELNO = card.ribbon("", {0, 490}).label();
    card.closeButton("LF_Close", {400, 450});
    card.title("Oh, crumbs!", {0, 320}, 104, Palette::berry, Palette::white);
    Mascot::lively(card, {-150, -20}, 320, Mascot::Mood::Sad);
    addRainCloud(card, {220, 150});
    // Both the entry animation and the navigator point at this one object, so moving or hiding it
    // through either affects the other.
    entry.Board1 = navigator.LevelFailBg = board;

    const Ui cake = groupAtScale(card, "Cake", {220, -104}, LFAnim::cakeScale);
    cake.picture("level_end/dropped_cake", {0, 0}, 290);
    entry.Cake = cake;

    const Ui retry = groupAtScale(card, "Retry", {0, -340}, LFAnim::retryScale);
    retry.button("LF_Replay", "Try again", {0, 0}, Glaze::Green, {560, 160});
    entry.RetryBtn = retry;

    // The game has neither sharing nor free coins, so these stay empty.
    entry.FbButton = page.group("Share");
    entry.FreeCoinsImage = page.group("FreeCoins");
}
