/*
 * Wraps libsodium to hash and check passwords, make random tokens and digest secrets. Each public
 * function prepares the library itself, so they can be called in any order.
 */
#include "platform/backend/Secrets.h"

#include <sodium.h>

#include <array>
#include <stdexcept>

namespace {

using Bytes = std::array<unsigned char, 32>;

void prepareLibrary() {
    // A repeated call gives 1, which is no failure.
    if (sodium_init() < 0) throw std::runtime_error("the hashing library cannot start");
}

std::string toHex(const Bytes& bytes) {
    // Two digits for each of the 32 bytes and a closing null: 65 characters.
    std::array<char, 2 * sizeof(Bytes) + 1> hex{};
    return sodium_bin2hex(hex.data(), hex.size(), bytes.data(), bytes.size());
}

}  // namespace

static_assert(Secrets::strongHashBytes == crypto_pwhash_MEMLIMIT_INTERACTIVE);

std::string Secrets::hashPassword(std::string_view password, Cost cost) {
    prepareLibrary();
    const bool strong = cost == Cost::Strong;
    std::array<char, crypto_pwhash_STRBYTES> hash{};
    if (crypto_pwhash_str(hash.data(), password.data(), password.size(),
                          strong ? crypto_pwhash_OPSLIMIT_INTERACTIVE : crypto_pwhash_OPSLIMIT_MIN,
                          strong ? crypto_pwhash_MEMLIMIT_INTERACTIVE : crypto_pwhash_MEMLIMIT_MIN) != 0) {
        throw std::runtime_error("out of memory while hashing a password");
    }
    // The text holds its own random salt and cost, so `matchesHash` needs nothing else, and
    // hashing one password twice gives different texts.
    return hash.data();
}

bool Secrets::matchesHash(std::string_view password, const std::string& hash) {
    prepareLibrary();
    return crypto_pwhash_str_verify(hash.c_str(), password.data(), password.size()) == 0;
}

std::string Secrets::newToken() {
    prepareLibrary();
    Bytes bytes{};
    randombytes_buf(bytes.data(), bytes.size());
    return toHex(bytes);
}

std::string Secrets::digest(std::string_view purpose, std::string_view secret) {
    prepareLibrary();
    // The null byte marks where the purpose ends; without it, "ab" with "c" and "a" with "bc"
    // would give the same digest.
    const std::string message = std::string(purpose).append(1, '\0').append(secret);
    Bytes bytes{};
    crypto_generichash(bytes.data(), bytes.size(), reinterpret_cast<const unsigned char*>(message.data()),
                       message.size(), nullptr, 0);
    return toHex(bytes);
}
