/*
 * Reads a field as a number or a text, and gives nothing where it does not fit.
 */
#include "platform/backend/Record.h"

#include <charconv>

std::optional<int> Record::integer(std::string_view key) const {
    const auto field = fields.find(key);
    if (field == fields.end()) return std::nullopt;
    if (const int* number = std::get_if<int>(&field->second)) return *number;

    // A flag has no text and so gives no digits, which `from_chars` refuses.
    const std::string digits = text(key).value_or("");
    const char* end = digits.data() + digits.size();
    int number = 0;
    const auto [stop, error] = std::from_chars(digits.data(), end, number);
    // "12a" yields 12 but stops short of the end; a number beyond an int's range sets `error`.
    if (error != std::errc() || stop != end) return std::nullopt;
    return number;
}

std::optional<std::string> Record::text(std::string_view key) const {
    const auto field = fields.find(key);
    if (field == fields.end() || !std::holds_alternative<std::string>(field->second)) return std::nullopt;
    return std::get<std::string>(field->second);
}
