/*
 * Builds the templates of the board's effects and stores them in one CustomAnimations component on
 * the holder. Small functions describe single particle layers, a Mixer stacks such layers into a
 * template at one scale and depth, and the add functions fill the component's fields with the
 * results. Beams also get a sprite that a script stretches. Builders run when an effect is made,
 * not here, so they capture what they need by value. The freed bear and the key are made without a
 * Mixer, so the effect scale does not reach them.
 */
#include "board/CustomAnimations.h"
#include "board/EffectParts.h"
#include "pieces/BeamScript.h"
#include "platform/render/ParticleEmitter.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/SceneObject.h"
#include "scenes/game/BoardParts.h"
#include "scenes/game/Characters.h"

namespace {

using Layers = std::vector<ParticleStyle>;
using Colours = std::vector<Colour>;

// In front of the pieces and their locks, behind a tutorial's backdrop. A power shows over the pops that it causes.
constexpr float popDepth = -1.2f, panelDepth = -1.25f, powerDepth = -1.3f;
constexpr Vec2 gravity{0, -38};

constexpr Colour white;
constexpr Colour gold = Colour::hex(0xffd94a);
constexpr Colour dough = Colour::hex(0xf3c27a);
constexpr Colour icing = Colour::hex(0xfff3d6);
/// The glaze of each colour slot.
const Colours glazes{Colour::hex(0x4db6ff), Colour::hex(0xffd02e), Colour::hex(0x7bdc45), Colour::hex(0xff4560),
                     Colour::hex(0xbb6cff), Colour::hex(0xff9a33), Colour::hex(0xff8fc0), Colour::hex(0x2fd0c0),
                     Colour::hex(0xc98a4a), Colour::hex(0xff4560), Colour::hex(0xff4560), Colour::hex(0xff4560)};
// The first six glazes. It copies from `glazes`, so it must stay below it: objects in one source
// file are initialised in the order they are defined.
const Colours rainbow(glazes.begin(), glazes.begin() + 6);

// The layers that the effects are mixed from. Lengths are in world units; a cell is 2.5.

/// One picture that swells from one width to another as it fades.
ParticleStyle swell(const char* picture, float from, float to, float time, Colour colour = white) {
    // The sprite is made at the starting width, and the end scale is the ratio of the two widths:
    // 1.4 to 3.6 gives about 2.57. A `to` below `from` makes the picture shrink instead. `from`
    // must not be zero.
    return {.sprites = {Sprite(picture, from)},
            .colours = {colour},
            .burst = 1,
            .lifetime = time,
            .endScale = to / from,
            .fadeOut = 0.65f};
}

/// Bits that are tossed up and tumble down.
ParticleStyle debris(const char* picture, float width, int count, Colours colours = {white}, float speed = 13) {
    // The directions fan upward, and gravity does the rest. At the default speed bits leave at 5.2
    // to 13 units a second; one thrown straight up at 13 stops rising after about 0.34 s (13 /
    // 38), so even the shortest life of 0.45 s shows it falling.
    return {.sprites = {Sprite(picture, width)},
            .colours = std::move(colours),
            .burst = count,
            .lifetime = {0.45f, 0.75f},
            .area = Vec2{1.2f},
            .direction = {10, 170},
            .speed = {0.4f * speed, speed},
            .gravity = gravity,
            .scale = {0.6f, 1.1f},
            .endScale = 0.6f,
            .angle = {0, 360},
            .spin = {-420, 420},
            .fadeOut = 0.3f};
}

/// Bits that shoot out all round, slow down and shrink away.
ParticleStyle spray(const char* picture, float width, int count, float speed, Colours colours = {white}) {
    // Drag, not gravity, brings these bits to a halt, so they keep to their directions instead of
    // falling.
    return {.sprites = {Sprite(picture, width)},
            .colours = std::move(colours),
            .burst = count,
            .lifetime = {0.35f, 0.6f},
            .speed = {0.55f * speed, speed},
            .drag = 5,
            .scale = {0.6f, 1.1f},
            .endScale = 0.25f,
            .angle = {0, 90},
            .spin = {-200, 200}};
}

/// The bright head of a beam, racing to the edge of the board.
ParticleStyle comet(float degrees) {
    // Travels about 12 units (46 * 0.26), close to the 13 that a row beam reaches to each side.
    // The picture is turned by the same angle as its flight, so that it points where it goes.
    return {.sprites = {Sprite("fx/comet", 6.5f)},
            .burst = 1,
            .lifetime = 0.26f,
            .direction = degrees,
            .speed = 46,
            .angle = degrees,
            .fadeOut = 0.25f};
}

/// Glitter that lingers where a beam has been.
ParticleStyle wake(Vec2 area) {
    // Emits over time instead of in one burst: 130 a second for 0.2 s makes about 26 bits, spread
    // over the given area.
    return {.sprites = {Sprite("fx/sparkle", 1.1f), Sprite("fx/star", 0.7f)},
            .colours = {white, gold},
            .rate = 130,
            .duration = 0.2f,
            .lifetime = {0.3f, 0.55f},
            .area = area,
            .speed = {0.5f, 3},
            .scale = {0.5f, 1.1f},
            .endScale = 0.2f,
            .spin = {-180, 180},
            .fadeIn = 0.15f};
}

/// Makes the templates at one scale and depth. Each of them removes itself when its last particle is gone.
class Mixer final {
public:
    Mixer(float scale, float depth) : scale_(scale), depth_(depth) {}

    Template effect(std::string name, Layers layers, Template::Builder extra = {}) const {
        // Copies the Mixer and owns the layers, because the builder runs later, when the Mixer
        // passed to the add functions is long gone.
        return {std::move(name), [*this, layers = std::move(layers), extra](SceneObject& effect) {
                    effect.localScale = {scale_, scale_, 1};
                    // The depth sits on a child, so that placing the effect itself does not
                    // overwrite it. The z scale of 1 above keeps the depth the same at every
                    // effect scale.
                    SceneObject& body = effect.addChild("Body", {0, 0, depth_});
                    // `extra` may be empty. It gets the body, and can reach the effect itself
                    // through the body's parent.
                    if (extra) extra(body);
                    for (const ParticleStyle& layer : layers) body.addChild("Layer").add<ParticleEmitter>(layer);
                    effect.add<Lifespan>();
                }};
    }

    /// `size` is that of the beam at full stretch, before it is turned.
    template <class Script>
    Template beam(std::string name, const char* picture, Vec2 size, float degrees = 0) const {
        // The comets fly along the longer side: 0 degrees for a 26 by 2.6 row, 90 for a 2.6 by 28
        // column. Any tilt comes from turning the whole body, which carries the wake and the
        // comets with the beam.
        const float along = size.x > size.y ? 0 : 90;
        return effect(std::move(name), {wake(size - 1.f), comet(along), comet(along + 180)}, [=](SceneObject& body) {
            body.localRotation.z = degrees;
            SceneObject& beam = body.addChild("Beam");
            // Starts with no width or height, so the beam stays unseen until it is scaled up.
            // Dividing the sprite's size by the script's full scale makes it exactly `size` once
            // that scale is reached.
            beam.localScale = {0, 0, 1};
            beam.add<SpriteRenderer>(Sprite(picture, size / Script::fullScale));
            beam.add<Script>();
        });
    }

private:
    float scale_, depth_;
};

void addPops(CustomAnimations& effects, const Mixer& mix) {
    effects.PieceDestroyEffect =
        mix.effect("Pop", {swell("fx/ring", 1.4f, 3.6f, 0.25f), debris("fx/crumb", 0.5f, 3, {dough, icing}),
                           spray("fx/sparkle", 1, 3, 11)});
    // One template for each glaze, in the same order, so that an index into this list is a colour
    // slot.
    for (const Colour glaze : glazes)
        effects.PieceDestroyEffects.push_back(
            mix.effect("Glaze", {swell("fx/splat", 2.3f, 3.6f, 0.24f, glaze), debris("fx/crumb", 0.95f, 5, {glaze}, 15),
                                 spray("fx/dot", 0.5f, 5, 13, {glaze})}));
}

void addBeams(CustomAnimations& effects, const Mixer& mix) {
    constexpr Vec2 row{26, 2.6f}, column{2.6f, 28};
    constexpr float hexagonSlope = 30;
    effects.horizontalAnim = mix.beam<horizontalAnimScript>("Row beam", "fx/beam_row", row);
    effects.verticalAnim = mix.beam<verticalAnimScript>("Column beam", "fx/beam_column", column);
    // The slanted beams are row beams with the body turned 30 degrees up or down, so they share
    // the row's picture, size and script.
    effects.TRBLAnim = mix.beam<horizontalAnimScript>("Rising beam", "fx/beam_row", row, hexagonSlope);
    effects.TLBRAnim = mix.beam<horizontalAnimScript>("Falling beam", "fx/beam_row", row, -hexagonSlope);
}

void addBursts(CustomAnimations& effects, const Mixer& mix) {
    effects.bombAnim =
        mix.effect("Blast", {spray("fx/puff", 3, 9, 18, {icing, white}), swell("fx/blast", 5.5f, 11, 0.36f),
                             swell("fx/ring", 3, 14, 0.42f, icing), swell("fx/flash", 6, 9, 0.18f),
                             debris("fx/sprinkle", 0.8f, 16, rainbow, 22)});
    effects.starAnim =
        mix.effect("Stars", {swell("fx/flash", 2, 6, 0.3f, gold), spray("fx/star", 1.2f, 10, 20, {gold})});
    effects.rainbowAnim =
        mix.effect("Rainbow", {swell("fx/rainbow_ring", 2, 14, 0.55f), spray("fx/sparkle", 1.3f, 16, 30, rainbow)});
    // The flash shrinks from 4.5 to 2 while the ring grows from 1.8 to 4.2, so the light seems to
    // pass from one to the other.
    effects.convertingAnim =
        mix.effect("Conversion", {swell("fx/flash", 4.5f, 2, 0.3f), swell("fx/rainbow_ring", 1.8f, 4.2f, 0.4f),
                                  spray("fx/sparkle", 1, 6, 12, {white, gold})});
    effects.treasureCollectedAnim =
        mix.effect("Treasure", {swell("fx/flash", 3, 7, 0.4f, gold), swell("fx/ring", 2, 7, 0.4f, gold),
                                debris("fx/star", 1.1f, 12, {gold, icing}, 19)});
    // The component goes on the effect itself, the body's parent, rather than on the body that
    // holds the particles.
    effects.noMoreMoves = mix.effect("No more moves", {spray("fx/confetti", 0.6f, 36, 30, rainbow)},
                                     [](SceneObject& body) { body.parent()->add<NoMoreMoves>(); });
}

void addPanelHits(CustomAnimations& effects, const Mixer& mix) {
    // The recipe shared by the panels that break: only the shard picture and the tint of the dust
    // differ. The shards stay white, so that their own colours show.
    const auto shatter = [&](const char* name, const char* shard, Colour dust) {
        return mix.effect(name, {spray("fx/puff", 1.6f, 5, 7, {dust.withAlpha(0.8f)}),
                                 debris(shard, 1.35f, 8, {white}, 16), spray("fx/sparkle", 0.8f, 3, 10)});
    };
    effects.rockAnim = shatter("Chocolate shards", "fx/shard_chocolate", Colour::hex(0xb07a4e));
    effects.lockAnim = shatter("Chain links", "fx/chain_link", icing);
    effects.iceAnim = shatter("Ice shards", "fx/shard_ice", Colour::hex(0xd5f3ff));
    effects.shadedAnim = shatter("Glass shards", "fx/shard_glass", Colour::hex(0xffc9e6));
    effects.FreedBearAnim = freedBear();
    // Has no emitters and no Lifespan, so unlike the mixed effects it does not end by itself.
    effects.FindKeyAnim = {"Key", [](SceneObject& key) { key.add<SpriteRenderer>(Sprite("items/key", 1.7f)); }};
}

}  // namespace

CustomAnimations& addBoardEffects(SceneObject& holder, float effectScale) {
    auto& effects = holder.add<CustomAnimations>();
    addPops(effects, {effectScale, popDepth});
    addPanelHits(effects, {effectScale, panelDepth});
    addBeams(effects, {effectScale, powerDepth});
    addBursts(effects, {effectScale, powerDepth});
    return effects;
}
