#pragma once

#include <cstddef>
#include <string>
#include <string_view>

/// Passwords and session tokens, and the one-way forms in which they are kept.
namespace Secrets {

/// How much work guessing a password from its hash should take.
enum class Cost {
    Light,   ///< for the game's own file, whose one password is random and far too long to guess
    Strong,  ///< for a server, which cannot know how its passwords were chosen
};

/// The memory that one hash at the Strong cost takes, and one check of a password against such a hash.
constexpr std::size_t strongHashBytes = 64 << 20;

std::string hashPassword(std::string_view password, Cost cost);
bool matchesHash(std::string_view password, const std::string& hash);

/// 256 random bits in hexadecimal.
std::string newToken();

/// A one-way digest in hexadecimal. Digests of one secret for different purposes are unrelated.
std::string digest(std::string_view purpose, std::string_view secret);

}  // namespace Secrets
