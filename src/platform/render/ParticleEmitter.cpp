/*
 * Keeps a list of particles, which `update` ages, drops and adds to, while `draw` works out afresh
 * where each one is and how it looks from its age, its seed and the current style. No speed or
 * path is stored, so a change of style shows at once on particles already in the air.
 */
#include "platform/render/ParticleEmitter.h"

#include <algorithm>
#include <cmath>

#include "platform/GameTime.h"
#include "platform/render/Painter.h"
#include "platform/scene/SceneObject.h"

namespace {

std::uint32_t particlesMade = 0;

/// A particle is only its age and its seed: the same seed rolls the same properties in every frame.
class Dice final {
public:
    explicit Dice(std::uint32_t seed) : state_(seed * 0x9e3779b97f4a7c15) {}

    float roll(Spread spread) {
        state_ = (state_ ^ state_ >> 31) * 0xbf58476d1ce4e5b9 + 0x94d049bb133111eb;
        return std::lerp(spread.low, spread.high, static_cast<float>(state_ >> 40) / (1 << 24));
    }

    template <class T>
    const T& pick(const std::vector<T>& list) {
        // Rounding in `roll` can reach the list's size itself, which the remainder turns into 0.
        // The list must not be empty; `draw` checks that first.
        return list[static_cast<std::size_t>(roll({0, static_cast<float>(list.size())})) % list.size()];
    }

private:
    std::uint64_t state_;
};

Vec2 heading(float degrees) {
    return {std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))};
}

float ramp(float progress, float length) {
    return length > 0 ? std::min(1.f, progress / length) : 1;
}

}  // namespace

void ParticleEmitter::play() {
    emitting_ = true;
    runTime_ = owed_ = 0;
    emit(style.burst);
}

void ParticleEmitter::onEnable() {
    if (playOnEnable) play();
}

void ParticleEmitter::onDisable() {
    stop();
    particles_.clear();
}

void ParticleEmitter::emit(int count) {
    for (int i = 0; i < count; ++i)
        particles_.push_back({0, ++particlesMade, style.trail ? Vec2{object().position()} : Vec2{0}});
}

void ParticleEmitter::update() {
    for (Particle& particle : particles_) particle.age += GameTime::frameTime;
    std::erase_if(particles_, [this](const Particle& particle) { return particle.age >= style.lifetime.high; });
    if (!emitting_) return;

    // At a rate of 50 and a frame of 0.03 seconds, 1.5 are owed: one is made and 0.5 waits for the
    // next frame.
    owed_ += style.rate * GameTime::frameTime;
    emit(static_cast<int>(owed_));
    owed_ = glm::fract(owed_);

    runTime_ += GameTime::frameTime;
    if (runTime_ < style.duration) return;
    emitting_ = style.loop;
    runTime_ = 0;
    // Without the check on the duration, a loop of zero duration would repeat its burst in every
    // frame.
    if (style.loop && style.duration > 0) emit(style.burst);
}

void ParticleEmitter::draw(Painter& painter, const Affine& toScreen, float opacity) {
    if (style.sprites.empty() || style.colours.empty()) return;
    for (const auto& [age, seed, birthplace] : particles_) {
        // The order of the rolls fixes the look: a roll added or moved below changes those after
        // it for the same seed.
        Dice dice(seed);
        const float life = age / dice.roll(style.lifetime);
        if (life >= 1) continue;

        const Vec2 start = Vec2{dice.roll({-0.5f, 0.5f}), dice.roll({-0.5f, 0.5f})} * style.area;
        const Vec2 direction = heading(dice.roll(style.direction));
        // The integral of a speed that decays exponentially: with a drag of 2, flight never
        // exceeds half a second's worth of the starting speed.
        const float flight = style.drag > 0 ? (1 - std::exp(-style.drag * age)) / style.drag : age;
        const Vec2 place = start + direction * dice.roll(style.speed) * flight + style.gravity * age * age / 2.f;
        const float scale = dice.roll(style.scale) * std::lerp(1.f, style.endScale, life);
        const float angle = dice.roll(style.angle);
        const Vec2 right = heading(angle + dice.roll(style.spin) * age) * scale;

        Affine frame = toScreen;
        // Only the origin is held at the birthplace; turn and scale still follow the emitter.
        if (style.trail) frame.origin = painter.worldToScreen().point(birthplace);
        Colour tint = dice.pick(style.colours);
        tint = {tint.r * colour.r, tint.g * colour.g, tint.b * colour.b,
                tint.a * colour.a * opacity * ramp(life, style.fadeIn) * ramp(1 - life, style.fadeOut)};
        painter.paint(dice.pick(style.sprites), frame * Affine{right, {-right.y, right.x}, place},
                      {tint, style.additive, /*atRest=*/false});
    }
}
