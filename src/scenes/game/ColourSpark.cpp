#include "scenes/game/ColourSpark.h"

#include "pieces/SparkTrail.h"
#include "platform/render/ParticleEmitter.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/SceneObject.h"

namespace {

/// Over the pieces, the colour clearer itself and any lock or frost.
constexpr Vec3 inFront{0, 0, -2.5f};

ParticleStyle twinkle(float scale) {
    return {.sprites = {Sprite("fx/spark", 1.5f * scale)},
            .burst = 1,
            .rate = 9,
            .duration = 1,
            .loop = true,
            .lifetime = 0.4f,
            .area = Vec2{1.3f * scale},
            .scale = {0.6f, 1},
            .endScale = 0.3f,
            .spin = {-200, 200},
            .fadeIn = 0.15f};
}

}  // namespace

Template colourSpark(float scale) {
    return Template("ColourSpark", [scale](SceneObject& spark) {
        SceneObject& streak = spark.addChild("Streak", inFront);
        streak.add<SpriteRenderer>(Sprite("fx/beam_row", Vec2{1, 0.8f * scale}).withPivot({1, 0.5f}));
        spark.add<SparkTrail>().streak = streak;

        // A ring, so that the piece it has picked stays in sight.
        spark.addChild("Halo", inFront).add<SpriteRenderer>(Sprite("fx/rainbow_ring", 2.9f * scale));
        spark.addChild("Twinkle", inFront).add<ParticleEmitter>(twinkle(scale));
    });
}
