/*
 * Equips a page with an EffectInstance and one firework template for each row of a small table. A
 * row gives only place and colour; the rest of the spark style is common to all. An instance made
 * from a template moves to its place, throws 32 sparks and plays a clip that ends its life. When
 * each one goes off is left to the component.
 */
#include "scenes/game/Fireworks.h"

#include <array>

#include "platform/render/ParticleEmitter.h"
#include "scenes/kit/Keyframes.h"
#include "services/EffectInstance.h"

namespace {

// Both the longest life of a spark and the length of the firework's clip. Keep the two tied: a
// shorter clip would take the object away with sparks still in the air.
constexpr float burstTime = 1.2f;

// Place is in design pixels from the page's middle, and is turned into units only when the
// template is made.
struct Rocket {
    Vec2 at;
    Colour colour;
};
// Around the card of the level-complete page.
constexpr std::array<Rocket, BurstSeries::templateCount> rockets{{{{-400, 790}, Palette::gold},
                                                                  {{390, 810}, Colour::hex(0x6fd6ff)},
                                                                  {{-430, -570}, Colour::hex(0xff7fb5)},
                                                                  {{430, -560}, Colour::hex(0x9bea62)}}};

}  // namespace

void addFireworks(const Ui& page) {
    auto& series = page.group("Fireworks")->add<EffectInstance>();
    for (std::size_t i = 0; i < rockets.size(); ++i) {
        const ParticleStyle sparks{.sprites = {page.sprite("fx/sparkle", 56), page.sprite("fx/dot", 22)},
                                   .colours = {rockets[i].colour, rockets[i].colour, Palette::white},
                                   .burst = 32,
                                   .lifetime = {0.8f, burstTime},
                                   .speed = {page.units(420), page.units(680)},
                                   .drag = 3.2f,
                                   .gravity = {0, page.units(-140)},
                                   .endScale = 0.4f};
        // Style and place are captured by value because the template is used after this loop, and
        // its local variables, are gone.
        series.Effects[i] = {"Firework", [sparks, at = page.units(rockets[i].at)](SceneObject& firework) {
                                 firework.localPosition = {at, 0};
                                 firework.add<ParticleEmitter>(sparks);
                                 playOnceAndGo(firework, AnimationClip::once(burstTime));
                             }};
    }
}
