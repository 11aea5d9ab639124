#pragma once

#include <optional>
#include <string>
#include <string_view>

/// The files built into the app, found from any working directory.
namespace Resources {

/// The full path of a resource such as "art/ui/card.svg".
std::string path(std::string_view name);
/// The contents of a resource such as "levels/chocodata.xml"; nothing when there is none.
std::optional<std::string> text(std::string_view name);

}  // namespace Resources
