#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

/// What the game may know of, and ask of, the machine it runs on.
namespace Device {

inline constexpr const char* productName = "Crumbleton";

/// The folder for everything the game saves, without a closing slash.
const std::string& dataFolder();
/// Puts another folder in place of the user's own, and creates it.
void setDataFolder(std::string folder);

/// 64 hexadecimal digits that stay the same for this install and mean nothing to any other program. The player's
/// account is made from them, so they come from nothing that others can find out, such as the host name: on a machine
/// without an identity of its own, the install makes a random one once and keeps it in the data folder. An install
/// whose "userID" preference was made from the host name, before that, keeps the identity it had. Nothing while the
/// identity that the install kept cannot be read: it is never replaced, since the account is named after it.
std::optional<std::string> identifier();
/// Where the machine's identity is looked for; tests name files of their own, or none. Answers the paths it replaces,
/// for a test to put back.
std::vector<std::string> setMachineIdentityFiles(std::vector<std::string> paths);
/// Who sent the player to the store page. A desktop has no store, so it is empty.
std::string installReferrer();

/// Shows an http or https page in the browser. Any other address, the empty one included, opens nothing.
void openAddress(const std::string& address);
/// Puts something else in place of the browser.
void setAddressOpener(std::function<void(const std::string&)> opener);

}  // namespace Device
