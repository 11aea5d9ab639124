/*
 * Builds the strip of powers under the board, the box for buying more and the lollipop that
 * strikes a piece. `BoosterStrip` is the hub: the functions here make the objects and store them
 * in its fields, while `ExtraPack` on the same panel holds the count labels. Powers are addressed
 * by `PowerSlot`, so buttons can be shown in another order than the slots are numbered. The panel
 * and its components must exist before the buttons, which write into them.
 */
#include "scenes/game/PowerStrip.h"

#include <array>

#include "metagame/BoosterStrip.h"
#include "metagame/BosterPannelMove.h"
#include "metagame/ExtraPack.h"
#include "metagame/Extrapack_btns.h"
#include "metagame/PowerCatalogue.h"
#include "platform/animation/Animator.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleEmitter.h"
#include "scenes/game/GameScene.h"
#include "scenes/kit/Showcase.h"
#include "services/AnimFalse.h"

namespace {

constexpr float stripDepth = -0.3f;
constexpr float promptDepth = -2;
// It leaves the right-hand corner to the mascot.
constexpr Vec2 stripPlace{-11, -728};
// It is also the width of a button's press area, so neighbouring buttons meet without overlapping.
constexpr float dishSpacing = 129;

// By `PowerSlot`.
constexpr std::array<const char*, PowerSlot::Count> powerPictures{
    "powers/lollipop", "powers/colour_cake", "powers/rocket_row",   "powers/rocket_column",
    "powers/cutters",  "powers/mitten",      "powers/flavour_bomb", "powers/colour_changer"};

// In the order in which the player earns them.
constexpr std::array shownSlots{PowerSlot::Lollipop, PowerSlot::ChocoPlus, PowerSlot::ChocoGrid, PowerSlot::MagicBall,
                                PowerSlot::FreeSwitch};

void addPowerButton(const Ui& panel, int slot, float x, BoosterStrip& strip, ExtraPack& counts) {
    const Ui button = panel.group(StoreManager::powerKeys[slot], {x, 4}).pressable({dishSpacing, 170});
    button->add<Extrapack_btns>();
    // `parts` is const, yet its members are assigned below: they stand for the strip's own fields,
    // so each assignment fills in the strip.
    const BoosterStrip::Slot parts = strip.slot(slot);

    button.picture("power_strip/dish", {}, 120);
    const Ui highlight = button.group("Chosen");
    keepTurning(highlight.picture("power_strip/chosen", {}, 170), -5);
    // The button sits at `x`, so -x brings the prompt back to the middle of the strip: for the
    // last button, 258 - 258 = 0. As a child of the highlight, it shows and hides with it.
    const Ui prompt = highlight.strip("ui/pill", {-x, 122}, {560, 76});
    prompt->localPosition.z = promptDepth;
    prompt.heading(slot == PowerSlot::FreeSwitch ? "Swap any two flumbers" : "Now tap a flumber", {0, 2}, 40,
                   Palette::cream);
    parts.highlight = highlight;
    parts.icon = button.picture(powerPictures[slot], {}, 96);

    constexpr Vec2 corner{38, -42};
    // The lock and the count badge share this corner, so showing both would lay one over the
    // other.
    parts.lockedLook = button.picture("items/lock", corner, 58);
    const Ui badge = button.picture("ui/badge", corner, 60);
    counts.specialPacks_txt[slot] = badge.heading("", {0, 2}, 38, Palette::white).noWiderThan(42).label();
    // The strip gets the whole badge, so hiding it takes the disc away with the number.
    parts.countText = badge;
}

// The box hangs on the screen rather than the panel, so it is centred and does not take on the
// strip's place or depth.
void addBuyBox(const Ui& screen, BoosterStrip& strip) {
    const Ui box = screen.group("BuyConfirmBox", {}, GameDepth::pages - 2);
    strip.buyConformBox = box;
    box.backdrop();
    box.card({}, {880, 1120});
    strip.boostername = box.ribbon("", {0, 550}, 800).label();

    constexpr Vec2 showPlace{0, 240};
    addShowcase(box, showPlace, 480);
    // `boxPicture` counts from 1 and `powerOffers` from 0, so picture 1 belongs to offer 0. The
    // pictures share one place, and the strip picks which to show.
    for (int no = 1; no <= std::ssize(powerOffers); ++no)
        strip.boxPicture(no) = box.picture(powerPictures[powerOffers[no - 1].slot], showPlace, 280);
    box.title("x" + std::to_string(powersPerPurchase), {170, 140}, 104, Palette::gold, Palette::cocoa).turned(8);
    strip.Discription = box.text("", {0, -20}, 48).label();

    const Ui price = box.panel("ui/inset", {0, -205}, {720, 190});
    price.picture("items/coins", {-230, 0}, 140);
    strip.boostercost = price.heading("", {-120, 36}, 66).aligned(Align::Left).label();
    strip.availablecoins =
        price.heading("", {-120, -40}, 46, Palette::crust).aligned(Align::Left).noWiderThan(450).label();

    box.button("Boo_Conf_No", "No", {-190, -410}, Glaze::Pink, {340, 144});
    box.button("Boo_Conf_Yes", "Buy", {190, -410}, Glaze::Orange, {340, 144});
}

// Two emitters share one place: a single ring that spreads for 0.35 seconds, and 30 crumbs that
// fly out, slow down and fall.
void dressCrumbs(SceneObject& object) {
    const Ui place = Ui::inGame(object).group("Crumbs", {}, GameDepth::flights - 1);
    place->add<ParticleEmitter>(
        ParticleStyle{.sprites = {place.sprite("fx/ring", 120)}, .burst = 1, .lifetime = 0.35f, .endScale = 3.5f});

    ParticleStyle crumbs = confetti(place);
    crumbs.burst = 30;
    crumbs.lifetime = {0.5f, 0.9f};
    crumbs.speed = {place.units(300), place.units(900)};
    crumbs.drag = 2.5f;
    crumbs.gravity = {0, place.units(-1200)};
    place->add<ParticleEmitter>(crumbs);
}

/// It is put on a piece and grows to twice this size, so the sweet lies on the origin and the hand holds the stick.
void addLollipop(GameScene& scene, BoosterStrip& strip) {
    constexpr float width = 130;
    // Fractions of the picture's width and height, from its lower left corner.
    constexpr Vec2 sweet{0.38f, 0.62f}, grip{0.92f, 0.08f};
    constexpr float strikeTime = 0.85f;

    const Ui lollipop = Ui::inGame(scene.root).group("Lollipop");
    // The hand lies (0.54, -0.54) * 130, or about 70 right of and 70 below the sweet, which puts
    // the sweet on the origin when the swing is at 0 degrees.
    const Ui hand = lollipop.group("Swing", (grip - sweet) * width, GameDepth::flights - 1.5f);
    // With the pivot at the grip, the picture turns about the hand and the sweet swings in an arc.
    hand.picture(hand.sprite("powers/lollipop", width).withPivot(grip), {});
    hand->add<AnimFalse>().GamePlayCam = scene.camera.object();
    // The lollipop draws back to -70 degrees by 0.7 seconds and whips to 4 degrees by 0.85, when
    // the sweet is almost on the origin. The event fires at that moment, not at the end of the
    // clip, and the last 0.2 seconds only follow through.
    hand->add<Animator>().addState("Strike", AnimationClip::once(strikeTime + 0.2f)
                                                 .turn(hand.object(), {{0, -15},
                                                                       {0.7f, -70, Ease::OutCubic},
                                                                       {strikeTime, 4, Ease::InCubic},
                                                                       {strikeTime + 0.2f, -14, Ease::OutQuad}})
                                                 .event(strikeTime, "CheckLastFrame"));
    strip.lolipopanim = lollipop;
    strip.lolipopanimeffect = {"LollipopCrumbs", dressCrumbs};
}

}  // namespace

void addPowerStrip(GameScene& scene) {
    const Ui screen = Ui::inGame(scene.root);
    const Ui panel = screen.group("BoosterPanel", stripPlace, stripDepth);
    auto& strip = panel->add<BoosterStrip>();
    auto& counts = panel->add<ExtraPack>();
    panel->add<BoosterPannelCam>();

    panel.picture(Sprite::sliced("ui/card", panel.units({704, 184}), panel.units(0.62f)), {});
    // Centres the row: five buttons start at -129 * 4 / 2 = -258 and end at 258. With half a press
    // area, that reaches 322.5, inside the card's half width of 352.
    float x = -dishSpacing * (shownSlots.size() - 1) / 2;
    for (const int slot : shownSlots) {
        addPowerButton(panel, slot, x, strip, counts);
        x += dishSpacing;
    }
    addBuyBox(screen, strip);
    addLollipop(scene, strip);
}
