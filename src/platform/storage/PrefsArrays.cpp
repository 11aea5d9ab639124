// An array is stored as the Base64 text of one type byte and then four bytes an element, least significant first.

#include <sodium.h>

#include <cstdint>

#include "platform/Log.h"
#include "platform/storage/Prefs.h"

namespace {

using Bytes = std::vector<unsigned char>;

constexpr unsigned char int32Tag = 1;
constexpr std::size_t elementBytes = 4;
constexpr int alphabet = sodium_base64_VARIANT_ORIGINAL;

std::string toBase64(const Bytes& bytes) {
    // The computed length includes the terminating zero that sodium writes, so the returned
    // pointer converts to a string as it stands.
    std::vector<char> text(sodium_base64_encoded_len(bytes.size(), alphabet));
    return sodium_bin2base64(text.data(), text.size(), bytes.data(), bytes.size(), alphabet);
}

/// Empty when the text is not Base64.
Bytes fromBase64(const std::string& text) {
    Bytes bytes(text.size() + 1);
    std::size_t length = 0;
    // With no end pointer passed, sodium also fails when characters are left over after the valid
    // part, so a half-decoded text never counts as an array.
    const int status =
        sodium_base642bin(bytes.data(), bytes.size(), text.data(), text.size(), nullptr, &length, nullptr, alphabet);
    bytes.resize(status == 0 ? length : 0);
    return bytes;
}

}  // namespace

std::vector<int> Prefs::getIntArray(const std::string& key) {
    if (!has(key)) return {};
    const Bytes bytes = fromBase64(getString(key));
    // The tag and whole elements leave a remainder of 1: two elements make 9 bytes. Failed
    // decoding gives 0 bytes and is refused here, as is an integer under this key, so `front`
    // below always has a byte to read.
    if (bytes.size() % elementBytes != 1) {
        Log::error("Corrupt preference file for {}", key);
        return {};
    }
    if (bytes.front() != int32Tag) {
        Log::error("{} is not a Int32 array", key);
        return {};
    }

    std::vector<int> elements;
    for (std::size_t offset = 1; offset < bytes.size(); offset += elementBytes) {
        std::uint32_t bits = 0;
        // Bytes 44, 1, 0, 0 give 44 + 256 = 300.
        for (std::size_t i = 0; i < elementBytes; ++i) bits |= std::uint32_t{bytes[offset + i]} << (8 * i);
        elements.push_back(static_cast<std::int32_t>(bits));
    }
    return elements;
}

std::vector<int> Prefs::getIntArray(const std::string& key, int whenAbsent, int size) {
    // A negative size would turn into a huge unsigned count, hence the clamp. A corrupt stored
    // array reads as empty, not as the default.
    return has(key) ? getIntArray(key) : std::vector<int>(std::max(size, 0), whenAbsent);
}

void Prefs::setIntArray(const std::string& key, const std::vector<int>& values) {
    // An empty array still stores its tag, so it reads back as present and empty.
    Bytes bytes{int32Tag};
    for (const int element : values)
        for (std::size_t i = 0; i < elementBytes; ++i)
            bytes.push_back(static_cast<unsigned char>(static_cast<std::uint32_t>(element) >> (8 * i)));
    setString(key, toBase64(bytes));
}
