#include "platform/storage/Prefs.h"

#include <cstdio>
#include <optional>
#include <set>

#include "platform/Log.h"
#include "platform/storage/Database.h"
#include "platform/storage/Files.h"

namespace {

std::map<std::string, Prefs::Value> values;
std::set<std::string> unsavedKeys;
std::optional<Database> database;
std::string databasePath;
bool failureReported = false;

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

void load() {
    values.clear();
    database.emplace(databasePath);
    database->execute("CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY, value)");
    if (Statement check = database->prepare("PRAGMA integrity_check"); !check.step() || check.text(0) != "ok")
        throw DatabaseError("it fails its integrity check", /*damaged=*/true);
    for (Statement rows = database->prepare("SELECT key, value FROM prefs"); rows.step();)
        values[rows.text(0)] = rows.isInteger(1) ? Prefs::Value(static_cast<int>(rows.integer(1))) : rows.text(1);
}

void setDamagedFileAside() {
    database.reset();
    std::string aside;
    for (int number = 1; aside.empty() || Files::exists(aside); ++number)
        aside = fmt::format("{}.damaged-{}", databasePath, number);
    for (const char* part : {"", "-wal", "-shm"}) std::rename((databasePath + part).c_str(), (aside + part).c_str());
    Log::warn("The saved game is damaged and has been kept as {}", aside);
}

// SQLite takes a header with an unknown "write version" for that of a newer format, which it reads but will not write.
bool hasReadOnlyHeader() {
    constexpr std::size_t writeVersionOffset = 18;
    constexpr unsigned char newestVersion = 2;
    const std::string bytes = Files::read(databasePath).value_or("");
    return bytes.size() > writeVersionOffset && static_cast<unsigned char>(bytes[writeVersionOffset]) > newestVersion;
}

void moveValuesToNewFile() {
    const auto readable = values;
    setDamagedFileAside();
    load();
    for (const auto& [key, value] : readable) set(key, value);
    Prefs::commit();
}

void reportFailure(const DatabaseError& error) {
    if (!std::exchange(failureReported, true))
        Log::error("Cannot save to {} ({}): progress will be lost when the game is closed", databasePath, error.what());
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
    try {
        const bool isReadOnly = hasReadOnlyHeader();
        try {
            load();
            if (isReadOnly) moveValuesToNewFile();
        } catch (const DatabaseError& error) {
            if (!error.isDamaged && !isReadOnly) throw;
            setDamagedFileAside();
            load();
        }
    } catch (const DatabaseError& error) {
        database.reset();
        reportFailure(error);
    }
}

void Prefs::commit() {
    if (unsavedKeys.empty()) return;
    try {
        if (database) database->transaction(saveUnsavedKeys);
        unsavedKeys.clear();
    } catch (const DatabaseError& error) {
        // The keys stay unsaved: were a later frame saved without them, the file would hold half a purchase.
        reportFailure(error);
    }
}

void Prefs::close() {
    commit();
    database.reset();
    values.clear();
    unsavedKeys.clear();
    failureReported = false;
}
