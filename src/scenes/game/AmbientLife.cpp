// Everything here is small and sparse: it is drawn in every frame, and must not draw the eye from the board.

#include <array>

#include "platform/animation/Animator.h"
#include "platform/render/ParticleEmitter.h"
#include "scenes/game/Characters.h"
#include "scenes/kit/Showcase.h"
#include "services/LightEffect.h"
#include "services/RopeJarAnimScript.h"
#include "services/Tweens.h"
#include "services/rotateInARect.h"

namespace {

// In design pixels. Particles are scattered over it, and drifting pictures cross its width.
constexpr Vec2 air{1080, 2100};
const std::vector<Colour> sprinkleColours{Colour::hex(0xff5f9e), Palette::gold, Colour::hex(0x5fd0ff), Palette::white,
                                          Colour::hex(0x8be05a)};

/// Born anywhere in the air, so that the whole screen has some from the start.
void addFalling(const Ui& place, const char* picture, float width, std::vector<Colour> colours = {Palette::white}) {
    // Straight down is 270 degrees, so 245 to 280 leans mostly to the left. Even the fastest, at
    // 85 for 7 seconds, covers only 595 of the height of 2100, and the fades soften how pieces
    // appear and vanish in mid-air.
    place->add<ParticleEmitter>(ParticleStyle{.sprites = {place.sprite(picture, width)},
                                              .colours = std::move(colours),
                                              .rate = 4,
                                              .duration = 10,
                                              .loop = true,
                                              .lifetime = {5, 7},
                                              .area = place.units(air),
                                              .direction = {245, 280},
                                              .speed = {place.units(45), place.units(85)},
                                              .scale = {0.7f, 1},
                                              .angle = {0, 360},
                                              .spin = {-70, 70},
                                              .fadeIn = 0.12f,
                                              .fadeOut = 0.15f});
}

// The area is half the height of the air, centred on centreY. Fireflies at -480 fill -1005 to 45
// and stars at 560 fill 35 to 1085, so the two can share a scene and hardly meet.
void addMotes(const Ui& place, const char* picture, float width, Colour colour, float centreY) {
    place.group("Motes", {0, centreY})
        ->add<ParticleEmitter>(ParticleStyle{.sprites = {place.sprite(picture, width)},
                                             .colours = {colour},
                                             .rate = 4,
                                             .duration = 10,
                                             .loop = true,
                                             .lifetime = {2.5f, 4},
                                             .area = place.units({air.x, air.y / 2}),
                                             .speed = {place.units(8), place.units(30)},
                                             .scale = {0.6f, 1},
                                             .fadeIn = 0.4f});
}

void addFireflies(const Ui& place) {
    addMotes(place, "ui/glow", 44, Colour::hex(0xfff07a), -480);
}
void addStars(const Ui& place) {
    addMotes(place, "fx/sparkle", 34, Palette::white, 560);
}

/// Crosses the screen from left to right, over and over.
Ui addDrifting(const Ui& place, const char* picture, Vec2 at, float width, float crossingTime) {
    const Ui wind = place.group("Wind", at);
    // Half the air plus half the picture: this far from the middle, the picture is just out of the
    // air.
    const float edge = (air.x + width) / 2;
    // The share of the crossing that lies between the starting place and the right edge, which
    // keeps the speed the same before and after the jump. A cloud 260 wide, starting at -200 and
    // taking 70 seconds, has its edge at 670: it covers 870 in about 45.4 seconds, jumps to the
    // left edge and does the other 470 in about 24.6.
    const float wrapAt = crossingTime * (edge - at.x) / (2 * edge);
    // The keys are offsets from the starting place. Two of them share wrapAt, which makes the
    // jump, and the last is back at 0, so the loop closes without a jerk.
    wind->add<Animator>().addState("Drift", AnimationClip::looping(crossingTime)
                                                .x(wind.object(), {{0, 0},
                                                                   {wrapAt, place.units(edge - at.x), Ease::Linear},
                                                                   {wrapAt, place.units(-edge - at.x)},
                                                                   {crossingTime, 0, Ease::Linear}}));
    // Returns the picture, not the group that the clip moves, so a caller can float it without
    // both changing the same object.
    return wind.picture(picture, {}, width);
}

/// Does the rounds of the screen's margin, where the board hides it least.
void addFlier(const Ui& place, const char* picture, float width, EffectType wingBeat) {
    // Clockwise from the bottom right; the first stop is also where the flier is placed.
    constexpr std::array<Vec2, 6> round{{{500, -560}, {120, -590}, {-490, -540}, {-500, 100}, {-440, 500}, {495, 440}}};
    const Ui flier = place.group("Flier", round.front());
    auto& flight = flier->add<rotateInARect>();
    // The waypoints hang on the place and not on the flier, or they would move along with it.
    for (const Vec2& stop : round) flight.poses.push_back(place.group("Waypoint", stop));

    // Flight, bobbing and wing beat each drive an object of their own, one inside the other, so
    // they add up instead of overwriting each other.
    const Ui bobbing = flier.group("Bobbing");
    keepFloating(bobbing, 30, 1.3f);
    auto& wings = bobbing.picture(picture, {}, width)->add<Tweens>();
    wings.ScaleEffectType = wingBeat;
    wings.ChangeAmount = wingBeat == EffectType::JELLYEFFECT ? 0.35f : 0.08f;
    wings.TotalTime = 0.14f;
    wings.IsDefault = wings.LoopOn = true;
}

void addButterfly(const Ui& place) {
    addFlier(place, "ambient/butterfly", 70, EffectType::JELLYEFFECT);
}
void addBee(const Ui& place) {
    addFlier(place, "ambient/bee", 60, EffectType::XYINVERSE);
}

/// One on each side, on strings that come down from behind the awning.
void addHanging(const Ui& place, const char* picture) {
    for (const float side : {-1.f, 1.f}) {
        // The pivot is the middle of the top edge, so the picture hangs and swings from the upper
        // end of its string.
        const Ui hanging = place.picture(place.sprite(picture, 130).withPivot({0.5f, 1}), {side * 468, 860});
        auto& rope = hanging->add<RopeJarAnimScript>();
        rope.ismoveto = true;
        // The sign of side mirrors the swing. The left one takes 1.35 and the right one 1.65, so
        // the pair drifts out of step.
        rope.movefrom = -4 * side;
        rope.moveto = 4 * side;
        rope.movetime = 1.5f + 0.15f * side;
    }
}

void street(const Ui& place) {
    addFalling(place, "fx/confetti", 24, sprinkleColours);
    addButterfly(place);
}

void kitchen(const Ui& place) {
    place.picture("ui/glow", {0, -400}, 220).tinted(Colour::hex(0xffb43c).withAlpha(0.7f))->add<LightEffect>();
    addHanging(place, "ambient/jar");
    addMotes(place, "fx/dot", 14, Palette::white, -300);
}

void orchard(const Ui& place) {
    addFalling(place, "ambient/leaf", 38);
    addButterfly(place);
}

void picnic(const Ui& place) {
    addFalling(place, "ambient/petal", 32);
    addBee(place);
}

void rainbowHills(const Ui& place) {
    addDrifting(place, "ambient/cloud", {-200, 540}, 260, 70);
    keepFloating(addDrifting(place, "ambient/balloon", {380, 420}, 90, 110), 24, 5);
    addFalling(place, "fx/sprinkle", 32, sprinkleColours);
}

void iceCreamPeaks(const Ui& place) {
    addDrifting(place, "ambient/cloud", {240, 500}, 240, 80).tinted(Colour::hex(0xffe3f4));
    addFalling(place, "fx/sprinkle", 32, sprinkleColours);
}

void riverAtDusk(const Ui& place) {
    addHanging(place, "ambient/lantern");
    addFireflies(place);
}

void fountainAtNight(const Ui& place) {
    addStars(place);
    addFireflies(place);
}

// The order is the numbering: 1 is the street and 8 the fountain at night. Inserting a place
// anywhere but at the end shifts the numbers after it.
constexpr std::array places{street,       kitchen,       orchard,     picnic,
                            rainbowHills, iceCreamPeaks, riverAtDusk, fountainAtNight};

}  // namespace

void addAmbientLife(const Ui& background, int number) {
    // Numbers count from 1. For one outside 1 to 8, 0 included, at() throws before the group is
    // made.
    places.at(number - 1)(background.group("Life"));
}
