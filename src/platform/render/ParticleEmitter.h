#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "platform/render/Sprite.h"
#include "platform/render/Visual.h"

/// Each particle draws its own value between the two.
struct Spread {
    float low = 0, high = 0;

    Spread() = default;
    Spread(float exactly) : low(exactly), high(exactly) {}
    Spread(float from, float to) : low(from), high(to) {}
};

/// Lengths are in the units of the emitter's object, angles in degrees (0 is right, 90 up), times in seconds.
struct ParticleStyle {
    /// Each particle takes one of the sprites and one of the colours.
    std::vector<Sprite> sprites;
    std::vector<Colour> colours{Colour{}};
    /// Particles made at once at the start of each run.
    int burst = 0;
    /// Particles made per second for `duration`.
    float rate = 0;
    float duration = 0;
    bool loop = false;
    Spread lifetime = 1;
    /// The rectangle around the emitter in which particles are born.
    Vec2 area{0};
    Spread direction{0, 360};
    Spread speed;
    /// The higher, the sooner the starting speed is lost.
    float drag = 0;
    Vec2 gravity{0};
    /// Times the sprite's size at birth; by the end of its life it has been multiplied by `endScale`.
    Spread scale = 1;
    float endScale = 1;
    Spread angle;
    Spread spin;
    /// The parts of its life over which a particle fades in and out.
    float fadeIn = 0;
    float fadeOut = 0.4f;
    bool additive = false;
    /// Particles stay where they were born when the emitter moves on.
    bool trail = false;
};

/// Throws out particles each time it is enabled. They are only for show, and leave the game's random source alone.
class ParticleEmitter final : public Visual {
public:
    explicit ParticleEmitter(ParticleStyle particleStyle = {}) : style(std::move(particleStyle)) {}

    ParticleStyle style;
    bool playOnEnable = true;

    void play();
    /// Makes no more particles; those in the air live on.
    void stop() { emitting_ = false; }
    bool isPlaying() const { return emitting_ || !particles_.empty(); }
    /// From the start of a run until its last particle is gone.
    float totalTime() const { return style.duration + style.lifetime.high; }

    Bounds localBounds() const override { return {Vec2{0}, style.area}; }
    void draw(Painter& painter, const Affine& toScreen, float opacity) override;

private:
    struct Particle {
        float age;
        std::uint32_t seed;
        Vec2 birthplace;
    };

    void onEnable() override;
    void onDisable() override;
    void update() override;
    void emit(int count);

    std::vector<Particle> particles_;
    float runTime_ = 0;
    float owed_ = 0;
    bool emitting_ = false;
};
