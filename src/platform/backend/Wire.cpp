/*
 * Converts records to JSON and back, tolerating input of the wrong shape: unfit values are skipped
 * and missing members read as null.
 */
#include "platform/backend/Wire.h"

#include <limits>

namespace {

// Lets `member` return a reference even when it finds nothing.
const Wire::Json nothing;

bool fitsAnInt(const Wire::Json& value) {
    if (!value.is_number_integer()) return false;
    // A double holds every int exactly and keeps larger numbers out of range, whereas reading
    // 4294967297 straight as an int could wrap it to 1.
    const auto number = value.get<double>();
    return number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max();
}

}  // namespace

Wire::Json Wire::fromRecord(const Record& record) {
    Json object = Json::object();
    for (const auto& [key, value] : record.fields) {
        object[key] = std::visit([](const auto& plain) { return Json(plain); }, value);
    }
    return object;
}

Record Wire::toRecord(const Json& object) {
    Record record;
    if (!object.is_object()) return record;
    for (const auto& [key, value] : object.items()) {
        if (value.is_boolean()) record.fields[key] = value.get<bool>();
        if (value.is_string()) record.fields[key] = value.get<std::string>();
        if (fitsAnInt(value)) record.fields[key] = value.get<int>();
    }
    return record;
}

const Wire::Json& Wire::member(const Json& json, const char* key) {
    const auto found = json.find(key);
    // A member that is found belongs to `json`, so the reference must not outlive it.
    return found == json.end() ? nothing : *found;
}

Wire::Json Wire::parse(std::string_view text) {
    return Json::parse(text, nullptr, /*allow_exceptions=*/false);
}

std::string Wire::write(const Json& json) {
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}
