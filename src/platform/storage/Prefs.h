#pragma once

#include <map>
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

/// Loads the store in that file and saves to it from now on. A damaged file is set aside under another name. When
/// nothing can be written there, one error is logged and the values live in memory, as they do before any `open`.
void open(const std::string& path);
/// Saves the writes since the last commit as one transaction. The main loop does this after every frame.
void commit();
/// Commits, lets go of the file and forgets every value.
void close();

}  // namespace Prefs
