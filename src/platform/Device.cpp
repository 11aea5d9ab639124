#include "platform/Device.h"

#include <SDL.h>
#include <sodium.h>
#include <unistd.h>

#include <array>
#include <cstdlib>
#include <filesystem>

#include "platform/Log.h"
#include "platform/storage/Files.h"

namespace {

std::string chosenFolder;
std::function<void(const std::string&)> addressOpener;

std::string environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

std::string usersDataFolder() {
    const std::string dataHome = environment("XDG_DATA_HOME");
    return (dataHome.empty() ? environment("HOME") + "/.local/share" : dataHome) + "/crumbleton";
}

std::string machineIdentity() {
    for (const char* path : {"/etc/machine-id", "/var/lib/dbus/machine-id"})
        if (auto identity = Files::read(path); identity && !identity->empty()) return *identity;
    std::array<char, 256> hostName{};
    gethostname(hostName.data(), hostName.size() - 1);
    return hostName.data();
}

}  // namespace

const std::string& Device::dataFolder() {
    if (chosenFolder.empty()) setDataFolder(usersDataFolder());
    return chosenFolder;
}

void Device::setDataFolder(std::string folder) {
    chosenFolder = std::move(folder);
    std::error_code reportedByWhoeverWritesThere;
    std::filesystem::create_directories(chosenFolder, reportedByWhoeverWritesThere);
}

std::string Device::identifier() {
    const std::string source = fmt::format("{} device {} {}", productName, getuid(), machineIdentity());
    std::array<unsigned char, crypto_hash_sha256_BYTES> hash{};
    crypto_hash_sha256(hash.data(), reinterpret_cast<const unsigned char*>(source.data()), source.size());
    std::array<char, hash.size() * 2 + 1> digits{};
    return sodium_bin2hex(digits.data(), digits.size(), hash.data(), hash.size());
}

std::string Device::installReferrer() {
    return {};
}

void Device::openAddress(const std::string& address) {
    if (!address.starts_with("https://") && !address.starts_with("http://")) return;
    if (addressOpener)
        addressOpener(address);
    else if (SDL_OpenURL(address.c_str()) != 0)
        Log::warn("Cannot open {}: {}", address, SDL_GetError());
}

void Device::setAddressOpener(std::function<void(const std::string&)> opener) {
    addressOpener = std::move(opener);
}
