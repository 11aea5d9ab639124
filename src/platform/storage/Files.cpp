#include "platform/storage/Files.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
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
    // A draft that an earlier run left behind may have been opened by anyone, so it is never written into again. The
    // new one is made with its final permissions (less the user's mask), so that it is never readable by anyone else,
    // not even for a moment.
    ::unlink(draft.c_str());
    const mode_t permissions = readers == Readers::OwnerOnly ? 0600 : 0666;
    const int file = ::open(draft.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, permissions);
    if (file < 0) return false;

    bool written = true;
    for (std::size_t done = 0; written && done < contents.size();) {
        const ssize_t wrote = ::write(file, contents.data() + done, contents.size() - done);
        if (wrote < 0 && errno == EINTR) continue;
        written = wrote > 0;
        done += static_cast<std::size_t>(std::max<ssize_t>(wrote, 0));
    }
    // On the disk before the rename, so that a crash leaves the old file or the new one, never an empty one.
    written = ::fsync(file) == 0 && written;
    written = ::close(file) == 0 && written;

    if (written && ::rename(draft.c_str(), path.c_str()) == 0) return true;
    ::unlink(draft.c_str());
    return false;
}
