/*
 * Builds the prize wheel's page and its button in the map's header. The pie with its slices and
 * pegs turns under a still rim, hub and pointer; Calc holds the pegs and their multipliers, while
 * Spinit gets the pie, the labels, the bet buttons and the fireworks. Everything hangs from a
 * holder that starts at a hidden height and is moved by SpinWheelAnim.
 */
#include "scenes/map/WheelPage.h"

#include <fmt/core.h>

#include <array>
#include <cmath>

#include "metagame/Calc.h"
#include "metagame/Dailynew.h"
#include "metagame/SpinWheelAnim.h"
#include "metagame/Spinit.h"
#include "platform/render/ParticleEmitter.h"
#include "scenes/kit/Showcase.h"
#include "scenes/map/MapScene.h"
#include "services/EffectInstance.h"
#include "services/LightEffect.h"

namespace {

// Clockwise from the top. They average 1. A spin from rest, as after opening the page, can end on only some of the
// slices; this order keeps that average near 1 too.
constexpr std::array<float, Spinit::maxparts> multipliers{3, 0.5f, 1.5f, 1, 0.5f, 0, 0.5f, 1};
constexpr float sliceAngle = 360.f / Spinit::maxparts;
constexpr Vec2 wheelPlace{0, 255};

// Angles run clockwise from the top, so sine gives x and cosine gives y: 90 degrees at radius 240
// is {240, 0}, straight to the right.
Vec2 onWheel(float clockwiseDegrees, float radius) {
    const float angle = glm::radians(clockwiseDegrees);
    return Vec2{std::sin(angle), std::cos(angle)} * radius;
}

/// Returns the part that turns.
Ui addPie(const Ui& page) {
    const Ui place = page.group("Wheel", wheelPlace);
    auto& calc = place->add<Calc>();
    place.picture("wheel/stand", {0, -400}, 460);

    const Ui pie = place.picture("wheel/pie", {}, 667).named("SpinWheel");
    for (int slice = 0; slice < Spinit::maxparts; ++slice) {
        const float angle = sliceAngle * static_cast<float>(slice);
        // A positive turn goes anticlockwise, hence the minus sign: it points the top of each face
        // outwards.
        const Ui face = pie.group("Slice", onWheel(angle, 240)).turned(-angle);
        face.title(fmt::format("x{}", multipliers[slice]), {}, 72).noWiderThan(150);
        // A multiplier of 0 gets no picture. Below 1 it is one small coin, at 1 a full-sized coin,
        // and above 1 several coins.
        if (multipliers[slice] > 0)
            face.picture(multipliers[slice] > 1 ? "items/coins" : "items/coin", {0, -90},
                         multipliers[slice] < 1 ? 48 : 72);
        // The peg stands on the border where its slice begins, half a slice before the middle:
        // with eight slices, slice 0 has its peg at -22.5 degrees. Pegs are children of the pie
        // and turn with it. The two lists are filled together, so that an index means the same
        // slice in both.
        calc.refpoints.push_back(pie.group("Peg", onWheel(angle - sliceAngle / 2, 300)));
        calc.refValues.push_back(multipliers[slice]);
    }

    // From here on the parts belong to the place and not to the pie, so they keep still while it
    // turns, and they come later so as to lie over it.
    place.picture("wheel/crust", {}, 800);
    place.picture("wheel/bulbs", {}, 800)->add<LightsEffect>();
    // Turned by half a slice, this second ring puts its bulbs at other angles than the first, and
    // the two have different light components.
    place.picture("wheel/bulbs", {}, 800).turned(sliceAngle / 2)->add<LightEffect>();
    calc.centerpoint = place.picture("wheel/hub", {}, 170);
    calc.Targetpoint = place.picture("wheel/pointer", {0, 366}, 104);
    return pie;
}

// The place is captured by value, because the template is used after this call has returned. Each
// copy gives a single burst and is destroyed after 1.3, the longest lifetime of a piece, so none
// is cut off.
Template firework(Vec2 at) {
    return {"Firework", [at](SceneObject& object) {
                const Ui place = Ui::onMap(object);
                object.localPosition = {place.units(wheelPlace + at), 0};
                ParticleStyle style = confetti(place);
                style.burst = 44;
                style.lifetime = {0.8f, 1.3f};
                style.speed = {place.units(300), place.units(950)};
                style.drag = 2.5f;
                style.gravity = {0, place.units(-500)};
                object.add<ParticleEmitter>(style);
                object.destroyAfter(style.lifetime.high);
            }};
}

void addSlip(const Ui& page, Spinit& spin) {
    const Ui slip = page.panel("ui/inset", {0, -372}, {820, 196});
    // Adds a fixed heading with an empty label under it and returns the label, which is what
    // Spinit will write to.
    const auto column = [&](std::string heading, float x, float width) -> Label& {
        slip.heading(std::move(heading), {x, 58}, 40, Palette::crust);
        return slip.heading("", {x, -22}, 70).noWiderThan(width).label();
    };
    spin.BetAmount = column("Bet", -205, 130);
    spin.GetNo = column("Times", 90, 140);
    spin.GetCoins = column("Won", 290, 170);

    const Ui buttons = slip.group("BetButtons", {-205, -22});
    spin.betButtons = buttons;
    buttons.roundButton("Spin_Minus", "icons/minus", {-128, 0}, Glaze::Blue, 108);
    buttons.roundButton("Spin_Plus", "icons/plus", {128, 0}, Glaze::Blue, 108);
}

void addMapButton(const Ui& header) {
    // addRoad finds this button in the header by its name.
    const Ui button = header.group("SpinWheelBtn", MapScene::wheelPlace).clickable({200, 220});
    button.picture("ui/round_blue", {0, 14}, 190);
    button.picture("items/wheel", {0, 22}, 136);
    button.title("Spin", {0, -82}, 42);
}

}  // namespace

void addWheel(MapScene& scene) {
    addMapButton(scene.header);

    const Ui holder = scene.pages.group("SpinWheelPage");
    holder->localPosition.y = SpinWheelAnim::hiddenY;
    auto& entrance = holder->add<SpinWheelAnim>();
    holder->add<Dailynew>();

    // Offsets the contents by the holder's shown height, converted from units to pixels, so that
    // the page is centred when the holder arrives there.
    constexpr Vec2 centre{0, -SpinWheelAnim::shownY * Ui::mapPixelsPerUnit};
    const Ui page = holder.group("Contents", centre);
    page.dialog("Lucky Pie", {0, 20}, {940, 1540});
    const Ui pie = addPie(page);

    // Directly under the holder, which it tells when a free spin is taken.
    const Ui button = holder.plainButton("SpinBtn", "Spin", centre + Vec2{165, -610}, Glaze::Green, {480, 164});
    auto& spin = button->add<Spinit>();
    spin.SpinWheel = pie;
    addSlip(page, spin);
    spin.TotalMoney = addCoinPill(page, {-255, -606}).label();
    page.text("One free spin every day", {0, -500}, 36, 800, Palette::crust);

    const Ui fireworks = page.group("Fireworks").hidden();
    fireworks->add<EffectInstanceSpinwheel>().Effects = {firework({-260, 180}), firework({260, 120}),
                                                         firework({0, -140}), firework({0, 300})};
    spin.fireworks = fireworks;

    entrance.SpinBtn = button;
    entrance.CloseBtn = page.closeButton("Spin_Close", {430, 750});
}
