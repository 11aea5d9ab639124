/*
 * Builds the board shown before a level, and shares its objects among three components:
 * TargetBoard, TargetPage and SelectedBoosterAnim. The slots are children of the board itself, not
 * of the card, so they don't depend on the card, which starts hidden. Pieces for different states
 * are stacked in one place, and the components switch between them.
 */
#include "metagame/SelectedBoosterAnim.h"
#include "metagame/TargetBoard.h"
#include "metagame/TargetPage.h"
#include "scenes/kit/Mascot.h"
#include "scenes/map/MapParts.h"

namespace {

/// The objects of one booster slot that the components switch.
struct Slot {
    // These are references to the components' own fields, so assigning to a part in addSlot fills
    // in the component directly.
    Ref<SceneObject>&whole, &lock, &unlocked, &plus, &buy, &tick;
    Ref<Label>& count;
};

// Drawn for the scale of 1.3 that the slots grow to.
void addSlot(const Ui& board, BoosterSlot index, const Slot& parts) {
    // The same index picks the booster here and its picture in boosterPictures, so both lists must
    // keep the same order.
    const PreLevelBooster& booster = PreLevelBooster::all()[index];
    // Indexes 0, 1 and 2 give x = -250, 0 and 250.
    const Ui slot = board.group(booster.name, {(index - 1) * 250, -92});
    parts.whole = slot;

    const Ui lock = slot.picture("ui/round_grey", {}, 160);
    lock.picture("items/lock", {0, 8}, 92);
    lock.heading("Level " + std::to_string(booster.unlockLevel), {0, -96}, 30);
    parts.lock = lock;

    parts.unlocked = slot.picture("ui/round_cream", {}, 160);
    const Ui plus = slot.group("Plus").clickable({170, 170});
    plus.picture(boosterPictures[index], {0, 6}, 114);
    const Ui badge = plus.picture("ui/badge", {54, -52}, 60);
    parts.count = badge.title("0", {0, 1}, 36).label();
    // Slightly larger than the badge and a child of it, so while it shows it covers the count.
    const Ui buy = badge.picture("ui/round_green", {0, -2}, 66);
    buy.picture("icons/plus", {0, 2}, 40);
    parts.buy = buy;
    parts.tick = plus.picture("items/tick", {-50, 52}, 76);
    parts.plus = plus;
}

// Returns only the lit star, which lies exactly on the unlit one as its child and so shares its
// tilt. Hiding the result leaves the empty star in view.
Ui addStar(const Ui& card, Vec2 at, float size, float degrees) {
    return card.picture("ui/star_off", at, size).turned(degrees).picture("ui/star_on", {}, size);
}

}  // namespace

void addTargetBoard(MapScene& scene) {
    TargetBoard& b = scene.board;
    const Ui board = scene.pages.group("LS_TargetBoard");
    b.LS_TargetBoard = board;
    auto& page = board->add<TargetPage>();
    auto& ticks = board->add<SelectedBoosterAnim>();

    const Ui card = board.group("Board1").hidden();
    page.Board1 = card;
    card.card({0, 30}, {920, 1120});
    b.star1 = addStar(card, {-195, 365}, 170, 12);
    b.star3 = addStar(card, {195, 365}, 170, -12);
    b.star2 = addStar(card, {0, 390}, 210, 0);
    const Ui target = card.panel("ui/inset", {0, 190}, {760, 130});
    b.target_Score = target.heading("", {}, 54).noWiderThan(690).label();
    card.text("Take a booster along", {0, 64});

    const Ui banner = board.group("Board2");
    page.Board2 = banner;
    b.levelno_text = banner.ribbon("Level", {0, 580}).label();

    // The order has to follow the members of Slot. The first six are of one type, so a swapped
    // pair would still compile and switch the wrong object.
    addSlot(board, ColourSlot,
            {page.ColorBomb, b.Booster1_Lock, b.Booster1_Unlock, b.B_plus1, b.BS_PlusImg1, ticks.RightMark,
             b.Booster1_plustext});
    addSlot(board, RowSlot,
            {page.Hpower, b.Booster2_Lock, b.Booster2_Unlock, b.B_plus2, b.BS_PlusImg2, ticks.RightMark_H,
             b.Booster2_plustext});
    addSlot(board, ColumnSlot,
            {page.Vpower, b.Booster3_Lock, b.Booster3_Unlock, b.B_plus3, b.BS_PlusImg3, ticks.RightMark_V,
             b.Booster3_plustext});

    page.PlayBtn = board.button("TR_Play", "Play", {0, -380}, Glaze::Green, {460, 170});
    page.TrClose = board.closeButton("TR_Close", {425, 540});
    const Ui baker = board.group("Cake", {-335, -486});
    Mascot::standing(baker, {}, 206);
    page.Cake = baker;
    // These two are groups without pictures: the page's fields refer to real objects, yet nothing
    // is drawn.
    page.FbBtn = board.group("FbBtn");
    page.InviteBtn = board.group("InviteBtn");
}
