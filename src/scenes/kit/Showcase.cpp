/*
 * Offers decorations that several scenes can share: the show behind a prize, endless turning and
 * floating, a coin counter, smoke and confetti. The moving ones need no further calls, since each
 * brings its own looping Animator or emitter. Sizes are design pixels, converted through the
 * parent's `units` or `sprite`.
 */
#include "scenes/kit/Showcase.h"

#include <cmath>

#include "platform/animation/Animator.h"
#include "platform/render/ParticleEmitter.h"

// The rays take the full size, while the glow and the area of the twinkles take 0.8 of it: 620
// gives 496. Twinkles therefore stay within the rays.
Ui addShowcase(const Ui& parent, Vec2 at, float size) {
    const Ui showcase = parent.group("Showcase", at);
    keepTurning(showcase.picture("ui/rays", {}, size).tinted(Colour::hex(0xffb629)), -16);
    showcase.picture("ui/glow", {}, size * 0.8f);
    showcase.group("Twinkles")
        ->add<ParticleEmitter>(ParticleStyle{.sprites = {parent.sprite("fx/sparkle", 54)},
                                             .colours = {Palette::gold, Palette::white},
                                             .rate = 5,
                                             .duration = 1,
                                             .loop = true,
                                             .area = Vec2{parent.units(size * 0.8f)},
                                             .scale = {0.5f, 1},
                                             .fadeIn = 0.4f});
    return showcase;
}

// The sign only sets the direction: -16 becomes a 16-second loop that ends at -360 degrees. A full
// turn looks like the start, and the linear easing avoids a slowdown where the loop closes. Zero
// would give a loop of no length.
void keepTurning(const Ui& part, float secondsPerTurn) {
    const float time = std::abs(secondsPerTurn);
    const Keyframe fullTurn{time, std::copysign(360.f, secondsPerTurn), Ease::Linear};
    part->add<Animator>().addState("Turn", AnimationClip::looping(time).turn(part.object(), {{0, 0}, fullTurn}));
}

// The top is reached at half the period: a height of 40 and a period of 0.9 put it 40 pixels up at
// 0.45 seconds.
void keepFloating(const Ui& part, float height, float period) {
    part->add<Animator>().addState(
        "Float",
        AnimationClip::looping(period).y(part.object(), {{0, 0}, {period / 2, part.units(height)}, {period, 0}}));
}

// At its full 180 the number reaches from -54 to 126. That clears the coin, which ends at -62, and
// stays inside the pill, which ends at 155. Longer numbers are held to that width.
Ui addCoinPill(const Ui& parent, Vec2 at) {
    const Ui pill = parent.group("CoinPill", at);
    pill.strip("ui/pill", {10, 0}, {290, 92});
    pill.picture("items/coin", {-120, 0}, 116);
    return pill.title("0", {36, 0}, 54).noWiderThan(180);
}

// Speed and drift follow the size, so larger smoke keeps the same shape. At 1.6 puffs a second
// that live for 3 seconds, about five are in the air. The sideways gravity bends the plume to the
// right.
void addChimneySmoke(const Ui& parent, Vec2 at, float size) {
    parent.group("Smoke", at)
        ->add<ParticleEmitter>(ParticleStyle{.sprites = {parent.sprite("fx/puff", size)},
                                             .colours = {Palette::white.withAlpha(0.85f)},
                                             .rate = 1.6f,
                                             .duration = 10,
                                             .loop = true,
                                             .lifetime = 3,
                                             .direction = {80, 95},
                                             .speed = parent.units(size),
                                             .gravity = {parent.units(size / 5), 0},
                                             .scale = {0.5f, 0.7f},
                                             .endScale = 2.6f,
                                             .fadeIn = 0.1f,
                                             .fadeOut = 0.7f});
}

// The returned Ui has its pixels per unit multiplied by the scale, which cancels the group's own
// scale. With 100 pixels to the parent's unit and a scale of 2 it counts 200, so 50 pixels become
// 0.25 local units and are shown as 0.5. The scale must not be zero.
Ui groupAtScale(const Ui& parent, std::string name, Vec2 at, float scale) {
    const Ui group = parent.group(std::move(name), at);
    group->localScale = {scale, scale, 1};
    return {group.object(), scale / parent.units(1)};
}

// The full range of angles and the spin to either side keep the pieces from tumbling alike.
ParticleStyle confetti(const Ui& place) {
    return {.sprites = {place.sprite("fx/confetti", 38), place.sprite("fx/sprinkle", 44), place.sprite("fx/star", 36)},
            .colours = {Colour::hex(0xff6f9f), Palette::gold, Colour::hex(0x5cc4ff), Colour::hex(0x7fdc4e),
                        Colour::hex(0xc48bff), Palette::white},
            .scale = {0.7f, 1.2f},
            .angle = {0, 360},
            .spin = {-240, 240}};
}
