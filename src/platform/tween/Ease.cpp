#include "platform/tween/Ease.h"

#include <cmath>
#include <numbers>

namespace {

constexpr float pi = std::numbers::pi_v<float>;

// The "in" form of each family. The other two forms are its mirror images.
float quad(float t) {
    return t * t;
}
float cubic(float t) {
    return t * t * t;
}
float sine(float t) {
    return 1 - std::cos(t * pi / 2);
}
float expo(float t) {
    return (std::exp2(10 * t) - 1) / 1023;
}
float circ(float t) {
    return 1 - std::sqrt(1 - t * t);
}
float elastic(float t) {
    return -std::exp2(10 * (t - 1)) * std::sin((t - 1.075f) * 2 * pi / 0.3f);
}

float back(float t) {
    constexpr float overshoot = 1.70158f;
    return t * t * ((overshoot + 1) * t - overshoot);
}

float bounce(float t) {
    // Seen from the end: a fall, then three hops that are each a quarter as high as the one before.
    const float x = (1 - t) * 2.75f;
    const auto hop = [x](float middle, float halfWidth) { return halfWidth * halfWidth - (x - middle) * (x - middle); };
    if (x < 1) return hop(0, 1);
    if (x < 2) return hop(1.5f, 0.5f);
    return x < 2.5f ? hop(2.25f, 0.25f) : hop(2.625f, 0.125f);
}

// Well damped: it overshoots by a few percent only, so a long flight stays on the screen.
float spring(float t) {
    return 1 - std::exp(-6 * t) * std::cos(1.5f * pi * t);
}

}  // namespace

float eased(Ease ease, float t) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    if (ease == Ease::Linear) return t;
    if (ease == Ease::Spring) return spring(t);

    // `Ease` lists the families in this order, each as in, out and in-out.
    constexpr float (*families[])(float) = {quad, cubic, sine, expo, circ, back, elastic, bounce};
    const int index = static_cast<int>(ease) - static_cast<int>(Ease::InQuad);
    const auto in = families[index / 3];
    switch (index % 3) {
        case 0: return in(t);
        case 1: return 1 - in(1 - t);
        default: return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
    }
}
