/*
 * Makes odd numbers, texts and JSON values, and uses them to break bytes or JSON documents in
 * place. Every choice draws from the same dice, so a result depends on the seed and on all draws
 * before it. One draw more or less in any method therefore changes what a given seed yields from
 * there on.
 */
#include "playtest/Rubbish.h"

#include <climits>
#include <nlohmann/json.hpp>

using nlohmann::json;

int Rubbish::number() {
    constexpr int edges[] = {INT_MIN, INT_MIN + 1, -1000, -1,   0,    99,          120,         121,    122,
                             998,     999,         1000,  1001, 3600, INT_MAX / 2, INT_MAX - 1, INT_MAX};
    // Half of the results are edges, a quarter lie from 0 to 12 and a quarter from 0 to 129.
    return oneIn(2) ? pick(edges) : roll(oneIn(2) ? 13 : 130);
}

std::string Rubbish::digits(std::size_t count, int highest) {
    std::string made(count, '0');
    for (char& digit : made) digit = static_cast<char>('0' + roll(highest + 1));
    return made;
}

std::string Rubbish::text() {
    constexpr const char* oddities[] = {"",
                                        " ",
                                        "{}%s%n",
                                        "' OR 1=1 --",
                                        "../../x",
                                        "\xff\xfe\xc3",
                                        "AQ==",
                                        "99999999999999999999",
                                        "0001-01-01 00:00:00",
                                        "9999-12-31 23:59:59"};
    switch (roll(5)) {
        case 0: return std::to_string(number());
        case 1: return digits(roll(oneIn(5) ? 5000 : 130), oneIn(2) ? 3 : 9);
        case 2: {
            std::string bytes(roll(200), 0);
            for (char& byte : bytes) byte = static_cast<char>(roll(256));
            return bytes;
        }
        default: return pick(oddities);
    }
}

void Rubbish::damage(std::string& bytes) {
    // One to four blows. An earlier one may have cut everything away, and `roll` must not be asked
    // for 0 sides, as it would divide by zero.
    for (int blows = 1 + roll(4); blows > 0 && !bytes.empty(); --blows) {
        // Headers are where most of the structure is.
        const std::size_t at = roll(oneIn(3) ? std::min<std::size_t>(bytes.size(), 128) : bytes.size());
        switch (roll(10)) {
            case 0: bytes.resize(at); break;
            case 1: bytes.erase(at, 1 + roll(16)); break;
            case 2: bytes.insert(at, bytes.substr(roll(bytes.size()), 64)); break;
            // Seven blows in ten end here: half of them write a random byte, the others flip a
            // single bit.
            default: bytes[at] = static_cast<char>(oneIn(2) ? roll(256) : bytes[at] ^ (1 << roll(8)));
        }
    }
}

json Rubbish::value() {
    // A list brings two more values and an object brings one, each with a chance of one in ten.
    // That makes 0.3 nested values on average, so the recursion dies out.
    switch (roll(10)) {
        case 0: return nullptr;
        case 1: return oneIn(2);
        case 2: return number() * (oneIn(2) ? 0.5 : 1e30);
        case 3: return dice_();
        case 4: return json::array({value(), value()});
        case 5: return json::object({{text(), value()}});
        case 6:
        case 7: return number();
        default: return text();
    }
}

void Rubbish::damage(json& whole) {
    // A plain value is always replaced, which ends the descent. A container is replaced once in
    // twelve times; otherwise, if it is not empty, four times in five the damage moves on to one
    // of its parts, and else something is added.
    if (!whole.is_structured() || oneIn(12)) {
        whole = value();
    } else if (!whole.empty() && !oneIn(5)) {
        const auto part = std::next(whole.begin(), roll(whole.size()));
        if (oneIn(6))
            whole.erase(part);
        else
            damage(*part);
    } else if (whole.is_object()) {
        const std::string key = text();
        // If the key exists already, its value is replaced and nothing is added.
        whole[key] = value();
    } else {
        whole.push_back(value());
    }
}
