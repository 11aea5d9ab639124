#pragma once

#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

/// The preference store: integers and texts by key. A write can be read back at once; all writes of a frame reach the
/// disk together or not at all. A value of the other type reads like an absent one.
namespace Prefs {

using Value = std::variant<int, std::string>;

/// The file of the store within the data folder.
inline constexpr const char* fileName = "/prefs.db";

bool has(const std::string& key);
void remove(const std::string& key);
void removeAll();

int getInt(const std::string& key, int whenAbsent = 0);
void setInt(const std::string& key, int value);

std::string getString(const std::string& key, const std::string& whenAbsent = {});
void setString(const std::string& key, const std::string& value);

/// Empty when the key is absent, and (with an error in the log) when its text is no array of integers.
std::vector<int> getIntArray(const std::string& key);
/// As above, but an absent key reads as `size` copies of `whenAbsent`. A stored array keeps its own length.
std::vector<int> getIntArray(const std::string& key, int whenAbsent, int size);
void setIntArray(const std::string& key, const std::vector<int>& values);

const std::map<std::string, Value>& all();

/// What keeps the progress made now from being kept.
enum class Trouble {
    None,
    /// Another copy of the game has the folder. Nothing was read, and nothing is written.
    InUse,
    /// The save was read, or there was none, but cannot be written. The store tries again about once a second, and
    /// then saves all that is unsaved.
    CannotWrite,
    /// There is a save, but it cannot be read. It is never written over.
    CannotRead,
    /// The save is damaged and could not be set aside. It is never written over.
    DamagedInPlace,
    /// The save's table has another shape, as another version of the game may leave it. It is never written over.
    OtherShape,
};

/// Why the store cannot write, as far as the system tells.
enum class Cause {
    Unknown,
    DiskFull,
    ReadOnlyDisk,
    /// The user may not write to the folder, where the store makes the files beside the save.
    FolderNotAllowed,
    /// Nor to the save, or to the log and the index beside it.
    SaveNotAllowed,
};

/// The cause in the player's words, which the log and the notice both give.
const char* describe(Cause cause);

struct Problem {
    Trouble trouble = Trouble::None;
    Cause cause = Cause::Unknown;
    bool operator==(const Problem&) const = default;
};

/// Takes the folder of that file for this copy of the game, for as long as the store is open, and loads the store in
/// it, to save to it from now on. A damaged file is set aside under another name. A file that can be read but not
/// written is read; its values, and those set since, live in memory until it can be written. Each trouble is logged
/// once: as an error for a save that cannot be read, else as a warning. Before any `open` the values live in memory,
/// without trouble.
void open(const std::string& path);
/// Saves the writes since the last commit as one transaction. The main loop does this after every frame.
void commit();
/// Commits, lets go of the file and of its folder, and forgets every value.
void close();

/// The trouble of the store now.
Problem problem();
/// A trouble that has begun since the last call, for the notice that tells the player. Once, then nothing until
/// saving has worked again for a minute and failed again.
std::optional<Problem> newProblem();

}  // namespace Prefs
