#include "platform/Device.h"

#include <SDL.h>
#include <fcntl.h>
#include <sodium.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <utility>

#include "platform/Log.h"
#include "platform/backend/Secrets.h"
#include "platform/storage/Files.h"
#include "platform/storage/Prefs.h"

namespace {

std::string chosenFolder;
std::function<void(const std::string&)> addressOpener;
std::vector<std::string> machineIdentityFiles = {"/etc/machine-id", "/var/lib/dbus/machine-id"};

constexpr const char* installIdentityFile = "/install-identity";
constexpr const char* accountNameKey = "userID";

std::string environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

std::string usersDataFolder() {
    const std::string dataHome = environment("XDG_DATA_HOME");
    return (dataHome.empty() ? environment("HOME") + "/.local/share" : dataHome) + "/crumbleton";
}

std::string identifierOf(const std::string& identity) {
    const std::string source = fmt::format("{} device {} {}", Device::productName, getuid(), identity);
    std::array<unsigned char, crypto_hash_sha256_BYTES> hash{};
    crypto_hash_sha256(hash.data(), reinterpret_cast<const unsigned char*>(source.data()), source.size());
    std::array<char, hash.size() * 2 + 1> digits{};
    return sodium_bin2hex(digits.data(), digits.size(), hash.data(), hash.size());
}

std::optional<std::string> machineIdentity() {
    for (const std::string& path : machineIdentityFiles)
        if (auto identity = Files::read(path); identity && !identity->empty()) return identity;
    return std::nullopt;
}

std::string hostName() {
    std::array<char, 256> name{};
    gethostname(name.data(), name.size() - 1);
    return name.data();
}

// Earlier installs on a machine without an identity took the host name, and named their account after it.
bool accountWasNamedAfter(const std::string& identity) {
    const std::string accountName = Prefs::getString(accountNameKey);
    return !accountName.empty() && ("T" + identifierOf(identity)).starts_with(accountName);
}

std::string newInstallIdentity() {
    const std::string host = hostName();
    return accountWasNamedAfter(host) ? host : Secrets::newToken();
}

// The identity that the install kept in that file. Nothing when it kept none; nothing, with the reason, when the file
// is there but cannot be read.
std::optional<std::string> keptIdentity(const std::string& file, std::string& whyUnreadable) {
    std::error_code error;
    if (!std::filesystem::exists(std::filesystem::symlink_status(file, error))) return std::nullopt;

    std::string kept;
    const int descriptor = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) {
        whyUnreadable = std::strerror(errno);
        return std::nullopt;
    }
    std::array<char, 4096> bytes{};
    ssize_t got = 0;
    while ((got = ::read(descriptor, bytes.data(), bytes.size())) > 0) kept.append(bytes.data(), got);
    if (got < 0) whyUnreadable = std::strerror(errno);
    ::close(descriptor);
    if (got == 0 && kept.empty()) whyUnreadable = "it is empty";
    return whyUnreadable.empty() ? std::optional(kept) : std::nullopt;
}

// Once an install has kept an identity, it goes on using it, even should the machine gain one of its own later. One
// that is there but cannot be read is never replaced: the account is named after it, and would be lost for good.
std::optional<std::string> identity() {
    const std::string file = Device::dataFolder() + installIdentityFile;
    std::string whyUnreadable;
    if (auto kept = keptIdentity(file, whyUnreadable)) return kept;
    if (!whyUnreadable.empty()) {
        static std::set<std::string> reported;
        if (reported.insert(file + whyUnreadable).second)
            Log::warn(
                "Cannot read the install's identity in {} ({}), so the game plays without its account until it "
                "can",
                file, whyUnreadable);
        return std::nullopt;
    }
    if (auto machines = machineIdentity()) return machines;

    // Should the file not be written, this run at least keeps to one identity.
    static std::map<std::string, std::string> madeThisRun;
    std::string& made = madeThisRun[file];
    if (made.empty()) {
        made = newInstallIdentity();
        if (!Files::replace(file, made, Files::Readers::OwnerOnly))
            Log::warn("Cannot keep the install's identity in {}, so its account lasts only until the game quits", file);
    }
    return made;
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

std::optional<std::string> Device::identifier() {
    const auto found = identity();
    return found ? std::optional(identifierOf(*found)) : std::nullopt;
}

std::vector<std::string> Device::setMachineIdentityFiles(std::vector<std::string> paths) {
    return std::exchange(machineIdentityFiles, std::move(paths));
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
