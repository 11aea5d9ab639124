/*
 * Prepares the party at a level's end while the level is still being played. addCelebration puts a
 * FlumberEffect on the screen and gives it a dimmed wheel of rays, a ring of treats, a pop-up and
 * a confetti burst, each of them hidden until it is wanted. The tracker gets a template for the
 * spark of a leftover move, which is dressed only when one is made.
 */
#include <cmath>
#include <numbers>

#include "goals/FlumberEffect.h"
#include "goals/WinningConditions.h"
#include "platform/render/ParticleEmitter.h"
#include "platform/render/ReadyAhead.h"
#include "scenes/game/LevelDisplay.h"
#include "scenes/kit/Mascot.h"

namespace {

// A multiple of treatColours, so that the colours come equally often: 12 / 6 gives two of each.
// With 10, four colours would come twice and two once.
constexpr int treatCount = 12;
// Must match the pictures there are, since the names run from plain_0 to plain_5.
constexpr int treatColours = 6;
constexpr Vec2 treatRing{440, 450};

/// The shooting star that carries a leftover move from the counter to the board.
void dressBonusSpark(SceneObject& object) {
    const Ui spark = Ui::inGame(object).group("Spark", {}, GameDepth::banners);
    spark.picture("ui/glow", {0, 0}, 220).tinted(Palette::gold);
    spark.picture("ui/star_on", {0, 0}, 100);
    spark->add<ParticleEmitter>(ParticleStyle{.sprites = {spark.sprite("fx/sparkle", 70)},
                                              .colours = {Palette::gold, Palette::white},
                                              .rate = 120,
                                              .duration = 0.2f,
                                              .lifetime = 0.2f,
                                              .area = spark.units({50, 50}),
                                              .trail = true});
}

}  // namespace

void addCelebration(const Ui& screen, WinningConditions& tracker) {
    auto& party = screen->add<FlumberEffect>();
    party.Speed = -0.8f;
    const Ui wheel = screen.group("Wheel").hidden();
    wheel.backdrop("Dimmer", 0.5f);
    const Ui rays = wheel.picture("ui/rays", {0, 0}, 1300).tinted(Colour::hex(0xffe58a));
    party.EffectWheel = wheel;
    // The largest picture of the level's end, and the first to show: made during play, so that the frame which opens
    // the celebration need not wait for it.
    screen.group("RaysAhead")->add<ReadyAhead>().pictures = {rays.renderer()};

    const Ui ring = screen.group("Treats");
    for (int i = 0; i < treatCount; ++i) {
        // The half step keeps treats off the axes: the first stands at 15 degrees, the next at 45,
        // and so on every 30. Treat 0 thus lands near (425, 116).
        const float angle = 2 * std::numbers::pi_v<float> * (static_cast<float>(i) + 0.5f) / treatCount;
        const Vec2 at = treatRing * Vec2{std::cos(angle), std::sin(angle)};
        // Treats i and i + 6 share a colour and stand opposite each other.
        const Ui treat = ring.picture("pieces/plain_" + std::to_string(i % treatColours), at, 150);
        // Gems is filled in ring order, counter-clockwise from the right, and neighbours lean
        // opposite ways.
        party.Gems.push_back(treat.turned(i % 2 == 0 ? 14 : -14).hidden());
    }

    const Ui popUp = screen.group("Popup").hidden();
    popUp.picture("ui/glow", {0, 0}, 1100).tinted(Colour::hex(0xfff3c4));
    Mascot::lively(popUp, {0, 70}, 340, Mascot::Mood::Cheering);
    popUp.picture("combo/berry", {0, -190}, 760);
    popUp.title("Baked it!", {0, -170}, 118, Palette::gold);
    party.Popup = popUp;

    // A copy of the shared confetti style, changed here for one big burst. Speeds and gravity are
    // written in design pixels and pass through units(), because the emitter works in world units.
    ParticleStyle burst = confetti(screen);
    burst.burst = 90;
    burst.lifetime = {1, 1.5f};
    burst.speed = {screen.units(500), screen.units(1900)};
    burst.drag = 2.2f;
    burst.gravity = {0, screen.units(-500)};
    party.ParticlesFlumber = screen.group("Confetti").hidden();
    party.ParticlesFlumber->add<ParticleEmitter>(burst);

    tracker.splPieceConvertObj = {"BonusSpark", dressBonusSpark};
}
