/*
 * Prepares two notices for the level-complete page, one for a booster and one for a new power.
 * Both start hidden and away from the middle, the first to the left and the second above, with
 * empty texts. LcAnim receives the handles to fill, show and move them.
 */
#include "goals/LcAnim.h"
#include "scenes/game/LevelDisplay.h"

namespace {

constexpr float noticeDepth = -2;

void addBoosterNotice(const Ui& page, LcAnim& lc) {
    const Ui notice = page.group("Booster_Popup", {-1640, 0}, noticeDepth).hidden();
    notice.card({0, 0}, {900, 340});
    notice.picture("items/gift", {-290, 0}, 190);
    lc.Booster_text = notice.heading("", {100, 0}, 62).noWiderThan(560).label();
    lc.Booster_Popup = notice;
}

// The dimmer is a sibling of the notice, so it can fade in place while the notice moves. It covers
// the tallest supported screen, and so any shorter one.
void addPowerNotice(const Ui& page, LcAnim& lc) {
    // The dimmer stays when the notice has gone, so it must not take the pointer.
    const Ui dimmer = page.group("NoticeDimmer", {}, noticeDepth);
    dimmer->add<SpriteRenderer>(Sprite::solid(page.units(Ui::tallestScreen)), Palette::night.withAlpha(0.6f));
    dimmer->opacity = 0;
    lc.blackbg = dimmer;

    const Ui notice = page.group("boosterunlock", {0, 2400}, noticeDepth).hidden();
    const Ui card = notice.dialog("New power!", {0, 0}, {840, 820});
    card.picture("ui/rays", {0, 110}, 480).tinted(Palette::gold);
    // All five pictures share one spot and start hidden, so just the one for the unlocked power
    // should be shown.
    const auto addPicture = [&](const char* picture) { return card.picture(picture, {0, 110}, 260).hidden(); };
    lc.lolipop_pwr = addPicture("powers/lollipop");
    lc.chacoplus_pwr = addPicture("powers/cutters");
    lc.grid_pwr = addPicture("powers/flavour_bomb");
    lc.magic_pwr = addPicture("powers/colour_cake");
    lc.swap_pwr = addPicture("powers/mitten");
    lc.boostername = card.heading("", {0, -120}, 70, Palette::berry).noWiderThan(700).label();
    lc.boosternametxt = card.text("", {0, -214}, 50).label();
    lc.boosternametxt2 = card.text("", {0, -276}, 50).label();
    lc.boosterunlock = notice;
}

}  // namespace

void addUnlockNotices(const Ui& page, LcAnim& controller) {
    addBoosterNotice(page, controller);
    addPowerNotice(page, controller);
}
