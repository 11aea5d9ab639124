#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

using FieldValue = std::variant<bool, int, std::string>;

/// A set of named values as the backend keeps them. They come from outside the game, so the
/// readers give nothing for a field that is missing or of the wrong type.
struct Record {
    std::map<std::string, FieldValue, std::less<>> fields;

    bool contains(std::string_view key) const { return fields.contains(key); }
    /// A number, or a text that is wholly a decimal number.
    std::optional<int> integer(std::string_view key) const;
    std::optional<std::string> text(std::string_view key) const;

    bool operator==(const Record&) const = default;
};
