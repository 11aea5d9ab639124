#pragma once

#include <nlohmann/json.hpp>

#include "platform/backend/Record.h"

/// How records are written as JSON. Private to the backend's client and service.
namespace Wire {

using Json = nlohmann::json;

Json fromRecord(const Record& record);

/// Leaves out the fields that hold anything but a flag, a 32-bit integer or a text.
Record toRecord(const Json& object);

/// The member of an object; null when there is none, or when `json` is no object.
const Json& member(const Json& json, const char* key);

/// Never throws: what is not JSON gives a value without members.
Json parse(std::string_view text);

/// Never throws: bytes that are not UTF-8 are replaced.
std::string write(const Json& json);

}  // namespace Wire
