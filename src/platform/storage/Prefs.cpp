#include "platform/storage/Prefs.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <optional>
#include <set>

#include "platform/Log.h"
#include "platform/storage/Database.h"
#include "platform/storage/Files.h"

namespace {

using Fault = DatabaseError::Fault;
using Prefs::Cause;
using Prefs::Trouble;

/// Between tries at a store that cannot be written: opening it costs more than a frame should spend each time.
constexpr int framesBetweenTries = 60;
/// How long saving must have worked again before the same trouble is news once more. A disk that is all but full
/// may take a small frame and refuse the next, which the player has been told of already.
constexpr int framesBeforeTellingAgain = 60 * 60;

std::map<std::string, Prefs::Value> values;
std::set<std::string> unsavedKeys;
std::optional<Database> database;
std::string databasePath;
Prefs::Problem current;  // the trouble now
bool isProblemNew = false;
Prefs::Problem lastTold;
int framesOfSaving = framesBeforeTellingAgain;  ///< since saving worked again, up to the time to tell again
int framesToNextTry = 0;

/// The data folder, held with `flock` for as long as the store is open, so that a second copy of the game finds it
/// taken. The folder itself is held, rather than a file in it: that needs nothing written, so it works where nothing
/// can be; it is the same folder after a damaged save has been set aside; and it also keeps the other files there,
/// such as the accounts, to one copy. The kernel lets go of it when a copy ends in any way, so none is left behind.
///
/// A folder that the user may enter but not list cannot be opened to be held, yet the save in it can be read and
/// written. There the save's own file stands in for the folder: made empty where it is missing, which the store takes
/// for a new save, and held afresh when a damaged one is set aside. Only there, since SQLite's own locks on that file
/// are dropped by the closing of any other descriptor of it, so this one is closed only once the store is.
class FolderHold final {
public:
    enum class Outcome { Held, HeldElsewhere, NotHeld };

    Outcome take(const std::string& folder, const std::string& save) {
        release();
        folder_ = folder;
        // Closed on exec, so that a browser that the game opens does not keep the folder after the game.
        descriptor_ = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (descriptor_ < 0 && errno == EACCES) {
            standIn_ = save;
            descriptor_ = openStandIn();
        }
        if (descriptor_ < 0) {
            const int error = errno;
            // A folder that is not there holds nothing to read or write either.
            const bool isNothing = standIn_.empty() && (error == ENOENT || error == ENOTDIR);
            return isNothing ? Outcome::NotHeld : cannotHold(error);
        }
        if (flock(descriptor_, LOCK_EX | LOCK_NB) == 0) return Outcome::Held;
        const int error = errno;
        release();
        return error == EWOULDBLOCK ? Outcome::HeldElsewhere : cannotHold(error);
    }

    /// After the save has been set aside, while the store is closed: where the save stood in for the folder, the new
    /// one in its place is held before the old one is let go, so that no other copy can take it in between.
    void followSave() {
        if (standIn_.empty()) return;
        const int next = openStandIn();
        if (next >= 0 && flock(next, LOCK_EX | LOCK_NB) == 0) {
            ::close(std::exchange(descriptor_, next));
            return;
        }
        const int error = errno;
        if (next >= 0) ::close(next);
        cannotHold(error);
    }

    void release() {
        if (descriptor_ >= 0) ::close(std::exchange(descriptor_, -1));
        standIn_.clear();
    }

private:
    int openStandIn() const { return ::open(standIn_.c_str(), O_RDONLY | O_CREAT | O_CLOEXEC, 0644); }

    Outcome cannotHold(int error) const {
        Log::warn("Cannot hold {} ({}), so a second copy of the game there would go unnoticed", folder_,
                  std::strerror(error));
        return Outcome::NotHeld;
    }

    int descriptor_ = -1;
    std::string folder_;
    std::string standIn_;  ///< the save, when it stands in for the folder
} folderHold;

std::string folderOf(const std::string& path) {
    const std::string folder = std::filesystem::path(path).parent_path().string();
    return folder.empty() ? "." : folder;
}

template <class T>
T get(const std::string& key, const T& whenAbsent) {
    const auto found = values.find(key);
    const T* value = found == values.end() ? nullptr : std::get_if<T>(&found->second);
    return value ? *value : whenAbsent;
}

void set(const std::string& key, Prefs::Value value) {
    if (const auto found = values.find(key); found != values.end() && found->second == value) return;
    values[key] = std::move(value);
    unsavedKeys.insert(key);
}

// What the system says, or else what the folder and the files show. Where the user may not write, which of them is
// closed decides how it is told.
Cause causeOf(int systemError) {
    switch (systemError) {
        case ENOSPC:
        case EDQUOT:
        case EFBIG: return Cause::DiskFull;
        case EROFS: return Cause::ReadOnlyDisk;
        default: break;
    }
    const bool isNotAllowed = systemError == EACCES || systemError == EPERM;
    const std::string folder = folderOf(databasePath);
    if (struct statvfs disk{}; !isNotAllowed && statvfs(folder.c_str(), &disk) == 0) {
        if (disk.f_flag & ST_RDONLY) return Cause::ReadOnlyDisk;
        if (disk.f_bavail == 0) return Cause::DiskFull;
    }
    for (const std::string& path : {folder, databasePath, databasePath + "-wal", databasePath + "-shm"}) {
        if (faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) == 0) continue;
        if (errno == EROFS) return Cause::ReadOnlyDisk;
        if (errno == EACCES || errno == EPERM) return path == folder ? Cause::FolderNotAllowed : Cause::SaveNotAllowed;
    }
    return isNotAllowed ? Cause::SaveNotAllowed : Cause::Unknown;
}

/// Warns, once for each trouble that follows a time without it.
void meet(Trouble trouble, Cause cause, const std::string& detail) {
    if (current.trouble == trouble) return;
    current = {trouble, cause};
    const bool isToldAlready = current == lastTold && framesOfSaving < framesBeforeTellingAgain;
    if (!isToldAlready && trouble != Trouble::None) {
        isProblemNew = true;
        lastTold = current;
    }
    const std::string& path = databasePath;
    switch (trouble) {
        case Trouble::None: return;
        case Trouble::InUse:
            return Log::warn("Another copy of the game has {} open, so this one leaves it alone", folderOf(path));
        case Trouble::CannotWrite:
            if (isToldAlready)
                return Log::info("Cannot save to {} again ({}: {})", path, Prefs::describe(cause), detail);
            return Log::warn("Cannot save to {} ({}: {}): progress made now is lost unless saving works again", path,
                             Prefs::describe(cause), detail);
        case Trouble::CannotRead:
            // An error: a save that may well be sound is there, and the player is shown a fresh game.
            return Log::error("Cannot read {} ({}), and will not write over it: progress made now will be lost", path,
                              detail);
        case Trouble::DamagedInPlace:
            return Log::warn(
                "The saved game {} is damaged and cannot be set aside ({}), so it is left as it is and "
                "progress made now will be lost",
                path, detail);
        case Trouble::OtherShape:
            return Log::warn(
                "The saved game {} holds a table of another shape ({}), so it is left as it is and "
                "progress made now will be lost",
                path, detail);
    }
}

void meet(Trouble trouble, const DatabaseError& error) {
    meet(trouble, causeOf(error.systemError), error.what());
}

/// Reads every value of the file. Only a store that may be written gets its table made when it has none.
void load(Database& store, bool mayCreate) {
    values.clear();
    if (mayCreate) {
        store.execute("CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY, value)");
        // So that the player learns at once, rather than at the first commit, that nothing can be kept.
        store.execute("BEGIN IMMEDIATE; COMMIT");
        if (store.isReadOnly()) throw DatabaseError("the file can only be read", Fault::Access);
    } else if (Statement tables = store.prepare("SELECT 1 FROM sqlite_schema WHERE name = 'prefs'"); !tables.step()) {
        return;  // as a store does before its first write
    }
    if (Statement check = store.prepare("PRAGMA integrity_check"); !check.step() || check.text(0) != "ok")
        throw DatabaseError("it fails its integrity check", Fault::Damaged);
    for (Statement rows = store.prepare("SELECT key, value FROM prefs"); rows.step();)
        values[rows.text(0)] = rows.isInteger(1) ? Prefs::Value(static_cast<int>(rows.integer(1))) : rows.text(1);
}

/// Throws unless the log beside the file surely holds no frames: it is not there, or it is empty. Frames that cannot be
/// read are the latest progress, and the file without them would be shown in part and then written over.
void requireEmptyLog(const DatabaseError& failure) {
    namespace fs = std::filesystem;
    const std::string log = databasePath + "-wal";
    std::error_code unseen;
    const fs::file_status status = fs::status(log, unseen);
    if (status.type() == fs::file_type::not_found) return;
    if (!unseen && fs::is_regular_file(status) && fs::file_size(log, unseen) == 0) return;
    // A log that can be read was kept from the reading by something else, which stands.
    if (const int readable = ::open(log.c_str(), O_RDONLY | O_CLOEXEC); readable >= 0) {
        ::close(readable);
        throw failure;
    }
    const int error = errno;
    throw DatabaseError(
        fmt::format("its log {} may hold the latest progress and cannot be read: {}", log, std::strerror(error)),
        Fault::Access, error);
}

/// Reads the file without writing to it. Without a log of its own it can be read as a file that nothing changes,
/// which needs nothing written; with one, that would leave out the latest frames.
void readWithoutWriting() {
    // A save that may be there unseen must never be written over, so only one that is surely absent counts as none.
    std::error_code unseen;
    if (std::filesystem::status(databasePath, unseen).type() == std::filesystem::file_type::not_found) return;
    if (unseen) throw DatabaseError(unseen.message(), Fault::Access, unseen.value());
    try {
        Database store(databasePath, Database::Access::Read);
        load(store, /*mayCreate=*/false);
    } catch (const DatabaseError& error) {
        if (error.fault != Fault::Access) throw;
        requireEmptyLog(error);
        Database store(databasePath, Database::Access::ReadFileAlone);
        load(store, /*mayCreate=*/false);
    }
}

/// Loads the file, through a connection that can write to it when there can be one. Answers why writing failed.
std::optional<DatabaseError> read() {
    try {
        database.emplace(databasePath);
        load(*database, /*mayCreate=*/true);
        return std::nullopt;
    } catch (const DatabaseError& error) {
        database.reset();
        if (error.fault != Fault::Access) throw;
        readWithoutWriting();
        return error;
    }
}

/// Renames the file and the log beside it, all or none. Answers the system's error when they cannot be moved.
std::optional<int> setDamagedFileAside() {
    database.reset();
    std::string aside;
    for (int number = 1; aside.empty() || Files::exists(aside); ++number)
        aside = fmt::format("{}.damaged-{}", databasePath, number);
    std::vector<std::string> moved;
    for (const char* part : {"", "-wal", "-shm"}) {
        if (!Files::exists(databasePath + part)) continue;
        if (std::rename((databasePath + part).c_str(), (aside + part).c_str()) != 0) {
            const int error = errno;
            // A log left behind would be read into the new store.
            for (const std::string& back : moved) std::rename((aside + back).c_str(), (databasePath + back).c_str());
            return error;
        }
        moved.emplace_back(part);
    }
    Log::warn("The saved game is damaged and has been kept as {}", aside);
    return std::nullopt;
}

// SQLite takes a header with an unknown "write version" for that of a newer format, which it reads but will not write.
bool hasReadOnlyHeader() {
    constexpr std::size_t writeVersionOffset = 18;
    constexpr unsigned char newestVersion = 2;
    const std::string bytes = Files::read(databasePath).value_or("");
    return bytes.size() > writeVersionOffset && static_cast<unsigned char>(bytes[writeVersionOffset]) > newestVersion;
}

void meetDamageInPlace(int systemError) {
    meet(Trouble::DamagedInPlace, causeOf(systemError), std::strerror(systemError));
}

/// After a damaged file has been set aside, a new one, with what could still be read of the old one.
void beginNewFile(const std::map<std::string, Prefs::Value>& readable) {
    folderHold.followSave();
    try {
        database.emplace(databasePath);
        load(*database, /*mayCreate=*/true);
    } catch (const DatabaseError& error) {
        database.reset();
        meet(Trouble::CannotWrite, error);
    }
    for (const auto& [key, value] : readable) set(key, value);
    Prefs::commit();
}

void openStore() {
    const bool isReadOnly = hasReadOnlyHeader();
    try {
        const std::optional<DatabaseError> writing = read();
        if (isReadOnly) {
            const auto readable = values;
            if (const auto failure = setDamagedFileAside()) return meetDamageInPlace(*failure);
            return beginNewFile(readable);
        }
        if (writing) meet(Trouble::CannotWrite, *writing);
    } catch (const DatabaseError& error) {
        database.reset();
        values.clear();
        if (error.fault == Fault::OtherShape) return meet(Trouble::OtherShape, error);
        if (error.fault == Fault::Access && !isReadOnly) return meet(Trouble::CannotRead, error);
        if (const auto failure = setDamagedFileAside()) return meetDamageInPlace(*failure);
        beginNewFile({});
    }
}

bool mayWrite() {
    return current.trouble == Trouble::None || current.trouble == Trouble::CannotWrite;
}

void saveUnsavedKeys() {
    Statement write = database->prepare("INSERT OR REPLACE INTO prefs VALUES (?, ?)");
    Statement erase = database->prepare("DELETE FROM prefs WHERE key = ?");
    for (const std::string& key : unsavedKeys) {
        if (const auto found = values.find(key); found != values.end())
            std::visit([&](const auto& value) { write.bind(key, value).step(); }, found->second);
        else
            erase.bind(key).step();
    }
}

}  // namespace

bool Prefs::has(const std::string& key) {
    return values.contains(key);
}

void Prefs::remove(const std::string& key) {
    if (values.erase(key) > 0) unsavedKeys.insert(key);
}

void Prefs::removeAll() {
    for (const auto& entry : values) unsavedKeys.insert(entry.first);
    values.clear();
}

int Prefs::getInt(const std::string& key, int whenAbsent) {
    return get(key, whenAbsent);
}
void Prefs::setInt(const std::string& key, int value) {
    set(key, value);
}

std::string Prefs::getString(const std::string& key, const std::string& whenAbsent) {
    return get(key, whenAbsent);
}
void Prefs::setString(const std::string& key, const std::string& value) {
    set(key, value);
}

const std::map<std::string, Prefs::Value>& Prefs::all() {
    return values;
}

void Prefs::open(const std::string& path) {
    close();
    databasePath = path;
    if (folderHold.take(folderOf(path), path) == FolderHold::Outcome::HeldElsewhere)
        return meet(Trouble::InUse, Cause::Unknown, "");
    openStore();
}

void Prefs::commit() {
    if (current.trouble == Trouble::None) framesOfSaving = std::min(framesOfSaving + 1, framesBeforeTellingAgain);
    if (unsavedKeys.empty() || databasePath.empty() || !mayWrite()) return;
    try {
        if (!database) {
            if (framesToNextTry-- > 0) return;
            framesToNextTry = framesBetweenTries;
            database.emplace(databasePath);
            database->execute("CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY, value)");
        }
        database->transaction(saveUnsavedKeys);
        unsavedKeys.clear();
        if (std::exchange(current, {}).trouble != Trouble::None) {
            framesOfSaving = 0;
            Log::info("Saving to {} again", databasePath);
        }
    } catch (const DatabaseError& error) {
        // The keys stay unsaved: were a later frame saved without them, the file would hold half a purchase. The
        // connection goes too, since one that found the file read-only keeps to that.
        database.reset();
        meet(Trouble::CannotWrite, error);
    }
}

void Prefs::close() {
    framesToNextTry = 0;
    commit();
    database.reset();
    databasePath.clear();
    values.clear();
    unsavedKeys.clear();
    current = {};
    isProblemNew = false;
    lastTold = {};
    framesOfSaving = framesBeforeTellingAgain;
    folderHold.release();
}

const char* Prefs::describe(Cause cause) {
    switch (cause) {
        case Cause::DiskFull: return "the disk is full";
        case Cause::ReadOnlyDisk: return "the disk it is on cannot be written to";
        case Cause::FolderNotAllowed: return "the game may not write to its folder";
        case Cause::SaveNotAllowed: return "the game may not write to the files of its saved game";
        case Cause::Unknown: break;
    }
    return "the saved game cannot be written to";
}

Prefs::Problem Prefs::problem() {
    return current;
}

std::optional<Prefs::Problem> Prefs::newProblem() {
    if (!std::exchange(isProblemNew, false)) return std::nullopt;
    return current;
}
