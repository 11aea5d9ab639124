#include "platform/Random.h"

#include <random>

namespace {

// The standard fixes this engine's numbers but not those of its distributions, so the ranges are worked out here.
std::mt19937_64 engine{std::random_device{}()};

}  // namespace

void Random::seed(std::uint64_t seed) {
    engine.seed(seed);
}

int Random::range(int from, int below) {
    if (below <= from) return from;
    const auto span = static_cast<std::uint64_t>(std::int64_t{below} - from);
    return static_cast<int>(from + static_cast<std::int64_t>(engine() % span));
}

float Random::range(float from, float to) {
    constexpr int bits = 24;
    return from + (to - from) * static_cast<float>(engine() >> (64 - bits)) / ((1 << bits) - 1);
}
