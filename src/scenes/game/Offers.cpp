/*
 * Builds the two offers to play on, one for moves and one for seconds, and a notice about skipping
 * a level. Both offers come from one function fed by an `Offer` record, so they differ only in
 * words, pictures, amounts and button names. All three start hidden. The navigator receives the
 * coin text of each offer rather than the offer itself, and reaches the card through that text's
 * parent.
 */
#include "goals/PopIn.h"
#include "goals/PopUpNavigator.h"
#include "goals/WinningConditions.h"
#include "scenes/game/LevelDisplay.h"
#include "scenes/kit/Mascot.h"
#include "scenes/kit/Showcase.h"
#include "services/StoreManager.h"

namespace {

// `name` and `payButton` become object names, while `dial` is a picture path. `unit` is the word
// after the amount: 5 and "moves" would read "5 more moves?".
struct Offer {
    const char* name;
    const char* heading;
    const char* dial;
    const char* unit;
    int amount;
    int price;
    const char* payButton;
};

/// Returns the text of the player's coins.
Label& addOffer(const Ui& screen, const Offer& offer) {
    const Ui card = screen.dialog(offer.heading, {0, 0}, {880, 1080}).named(offer.name).hidden();
    card->add<PopIn>();
    const std::string amount = std::to_string(offer.amount);

    card.picture("ui/glow", {150, 220}, 520).tinted(Palette::gold);
    Mascot::lively(card, {-190, 180}, 250, Mascot::Mood::Happy);
    const Ui dial = card.picture(offer.dial, {170, 220}, 330);
    // The width limit keeps a longer amount inside the dial, which is 330 wide.
    dial.title("+" + amount, {0, 6}, 128).noWiderThan(200);
    addIdle(dial, AnimType::ZOOMINOUT, 0.07f, 1);
    card.text("So close! Play on with\n" + amount + " more " + offer.unit + "?", {0, -36}, 54);

    const Ui pay = card.button(offer.payButton, "", {0, -214}, Glaze::Orange, {680, 164});
    pay.title("Play on", {-104, 8}, 72, Palette::white, Palette::cocoa);
    pay.picture("items/coin", {116, 8}, 92);
    pay.title(std::to_string(offer.price), {216, 8}, 72, Palette::white, Palette::cocoa);
    card.button("endgame", "Give up", {0, -390}, Glaze::Pink, {400, 126});

    // The navigator takes the text's parent for the offer, so the text has to leave its pill.
    const Ui coins = addCoinPill(card, {0, -540}).named("totalcoins");
    // The pill has to be fetched before `setParent`, after which `parent()` is the card. Adding
    // the pill's position first turns the text's place in the pill into its place on the card, and
    // `keepWorldPlace` set to false leaves that sum alone. A text at (20, 0) in a pill at (0,
    // -540) ends at (20, -540).
    SceneObject& pill = *coins->parent();
    coins->localPosition += pill.localPosition;
    coins->setParent(&card.object(), /*keepWorldPlace=*/false);
    return coins.label();
}

}  // namespace

void addOffers(const Ui& screen, PopUpNavigator& navigator) {
    navigator.totalcoins = addOffer(screen, {"NoMovesOffer", "Out of moves!", "hud/counter_moves", "moves",
                                             WinningConditions::extraMoves, StoreManager::moves_amt, "keepmoving"});
    navigator.TotCoins = addOffer(screen, {"NoTimeOffer", "Out of time!", "hud/counter_time", "seconds",
                                           WinningConditions::extraSeconds, StoreManager::time_amt, "Time_keepmoving"});

    // No button leads here, since a level cannot be skipped.
    const Ui skip = screen.group("SkipLevelBg").hidden();
    skip.backdrop();  // the offer takes its own away with it
    const Ui card = skip.dialog("Skip level", {0, 0}, {820, 460}, "Skip_Level_No");
    card.text("Every level has to be baked by hand.", {0, -20}, 52, 620);
    navigator.SkipLevelBg = skip;
}
