/*
 * Builds the hidden notice for a new power and hands its parts to the scene's TargetBoard. Five
 * pictures share one spot and size in the showcase and the three labels start empty, so whatever
 * shows the notice must choose one picture and fill in the words.
 */
#include "metagame/TargetBoard.h"
#include "platform/animation/Animator.h"
#include "scenes/kit/Showcase.h"
#include "scenes/map/MapParts.h"

void addPowerNotice(MapScene& scene) {
    TargetBoard& board = scene.board;
    const Ui notice = scene.pages.group("PowerNotice", {}, -3.5f).hidden();
    board.boosterunlock = notice;
    board.blackbg = notice.backdrop();

    const Ui card = notice.group("Card");
    // The card grows from nothing, and OutBack carries it a little past full size before it
    // settles at 0.45.
    card->add<Animator>().addState(
        "PopIn", AnimationClip::once(0.45f).scale(card.object(), {{0, 0}, {0.45f, 1, Ease::OutBack}}));
    card.dialog("New power!", {}, {880, 940});
    const Ui showcase = addShowcase(card, {0, 130}, 520);
    board.lolipop_pwr = showcase.picture("powers/lollipop", {}, 300);
    board.chacoplus_pwr = showcase.picture("powers/cutters", {}, 300);
    board.grid_pwr = showcase.picture("powers/flavour_bomb", {}, 300);
    board.magic_pwr = showcase.picture("powers/colour_cake", {}, 300);
    board.swap_pwr = showcase.picture("powers/mitten", {}, 300);

    board.boostername = card.heading("", {0, -160}, 72, Palette::berry).noWiderThan(740).label();
    board.boosternametxt = card.text("", {0, -260}, 50).label();
    board.boosternametxt2 = card.text("", {0, -322}, 50).label();
}
