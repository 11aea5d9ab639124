#pragma once

#include <functional>
#include <string>

/// What the game may know of, and ask of, the machine it runs on.
namespace Device {

inline constexpr const char* productName = "Crumbleton";

/// The folder for everything the game saves, without a closing slash.
const std::string& dataFolder();
/// Puts another folder in place of the user's own, and creates it.
void setDataFolder(std::string folder);

/// 64 hexadecimal digits that stay the same on this machine and mean nothing to any other program.
std::string identifier();
/// Who sent the player to the store page. A desktop has no store, so it is empty.
std::string installReferrer();

/// Shows an http or https page in the browser. Any other address, the empty one included, opens nothing.
void openAddress(const std::string& address);
/// Puts something else in place of the browser.
void setAddressOpener(std::function<void(const std::string&)> opener);

}  // namespace Device
