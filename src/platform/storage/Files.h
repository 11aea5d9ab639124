#pragma once

#include <optional>
#include <string>
#include <string_view>

/// Whole files, in and out.
namespace Files {

bool exists(const std::string& path);
/// Nothing when the path is not a readable regular file.
std::optional<std::string> read(const std::string& path);
/// Who else may read a file that `replace` writes.
enum class Readers { Anyone, OwnerOnly };

/// Writes beside the file and then renames, so that it holds either all of the old or all of the new contents.
[[nodiscard]] bool replace(const std::string& path, std::string_view contents, Readers readers = Readers::Anyone);

}  // namespace Files
