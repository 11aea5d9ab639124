/*
 * Builds the pop-up that explains a power the player has not unlocked yet. `BoosterLockPopup` gets
 * the name, the unlock text and one description per power, and the two labels start empty for it
 * to fill. The descriptions all lie on the same spot, so only one should be visible at a time.
 */
#include "scenes/game/PowerLockPopup.h"

#include "metagame/BoosterLockPopup.h"
#include "metagame/PowerCatalogue.h"
#include "scenes/game/GameScene.h"
#include "scenes/kit/Showcase.h"

namespace {
// Indexed by a power's `lockPicture`, not by its place in `powerOffers`. The size follows
// `powerOffers`, so a new offer without a picture here would leave a null entry.
constexpr std::array<const char*, powerOffers.size()> lockPictures{
    "powers/lollipop", "powers/cutters", "powers/flavour_bomb", "powers/colour_cake", "powers/mitten"};
}

void addPowerLockPopup(GameScene& scene) {
    const Ui page = Ui::inGame(scene.root).group("BoosterLockPopup", {}, GameDepth::pages - 2);
    auto& popup = page->add<BoosterLockPopup>();
    page.backdrop();
    page.card({}, {880, 1060});
    popup.BoosterName = page.ribbon("", {0, 520}, 800).label();
    addShowcase(page, {0, 210}, 480);

    // The list needs its full size first, because the loop fills it by `lockPicture`, which may
    // come in any order. Each value must be below the number of offers and used once.
    popup.LockBooster.resize(powerOffers.size());
    for (const PowerOffer& power : powerOffers) {
        const Ui description = page.group("Power");
        description.picture(lockPictures[power.lockPicture], {0, 210}, 280);
        description.text(power.description, {0, -60}, 48);
        popup.LockBooster[power.lockPicture] = description;
    }
    // The lock's centre is 135 right of and 105 below the power's, which puts it at the lower
    // right of a picture 280 wide.
    page.picture("items/lock", {135, 105}, 130);
    popup.UnlockText = page.panel("ui/inset", {0, -205}, {720, 110}).heading("", {}, 52, Palette::berry).label();
    page.button("DiscriptPopupClose", "OK", {0, -380});
}
