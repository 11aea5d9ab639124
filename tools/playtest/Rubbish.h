#pragma once

#include <cstdint>
#include <iterator>
#include <nlohmann/json_fwd.hpp>
#include <random>
#include <string>

/// The fuzzer's source of values that a program does not expect. Its seed decides all of them.
class Rubbish final {
public:
    explicit Rubbish(std::uint64_t seed) : dice_(seed) {}

    /// From 0 to `sides` - 1.
    int roll(std::size_t sides) { return static_cast<int>(dice_() % sides); }
    bool oneIn(int times) { return roll(times) == 0; }
    auto& pick(auto& list) { return *std::next(std::begin(list), roll(std::size(list))); }

    /// Mostly a small one or one at the edge of some range.
    int number();
    std::string digits(std::size_t count, int highest);
    std::string text();

    /// Changes, drops or repeats a few bytes, or cuts the end off.
    void damage(std::string& bytes);
    /// Replaces, adds or drops one value somewhere inside.
    void damage(nlohmann::json& whole);

private:
    nlohmann::json value();

    std::mt19937_64 dice_;
};
