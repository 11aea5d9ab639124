#pragma once

#include <cstdint>

/// Red, green, blue and opacity, each from 0 to 1. White unless told otherwise.
struct Colour {
    float r = 1, g = 1, b = 1, a = 1;

    static constexpr Colour hex(std::uint32_t rgb, float alpha = 1) {
        const auto channel = [rgb](int shift) { return static_cast<float>((rgb >> shift) & 0xff) / 255; };
        return {channel(16), channel(8), channel(0), alpha};
    }
    constexpr Colour withAlpha(float alpha) const { return {r, g, b, alpha}; }
    bool operator==(const Colour&) const = default;
};
