#include "platform/storage/Files.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

bool Files::exists(const std::string& path) {
    std::error_code error;
    return fs::exists(path, error);
}

std::optional<std::string> Files::read(const std::string& path) {
    std::error_code error;
    if (!fs::is_regular_file(path, error)) return std::nullopt;
    const std::ifstream file(path, std::ios::binary);
    if (!file) return std::nullopt;
    std::ostringstream contents;
    contents << file.rdbuf();
    return std::move(contents).str();
}

bool Files::replace(const std::string& path, std::string_view contents, Readers readers) {
    const std::string draft = path + ".new";
    std::error_code error;
    std::ofstream file(draft, std::ios::binary);
    // Closed to others before the contents go in, so that they are never readable by anyone else.
    if (readers == Readers::OwnerOnly) fs::permissions(draft, fs::perms::owner_read | fs::perms::owner_write, error);
    if (!error) file << contents;
    file.close();

    if (file && !error) fs::rename(draft, path, error);
    if (file && !error) return true;
    fs::remove(draft, error);
    return false;
}
