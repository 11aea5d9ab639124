#pragma once

#include <compare>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

/// A moment of local time, to the millisecond.
class DateTime final {
public:
    struct Fields {
        int year = 1970, month = 1, day = 1, hour = 0, minute = 0, second = 0, millisecond = 0;
    };

    DateTime() = default;
    /// Nothing when the fields name no real date and time of the years 1 to 9999.
    static std::optional<DateTime> from(const Fields& fields);
    /// Reads what `text` wrote; nothing for any other text.
    static std::optional<DateTime> parse(std::string_view text);

    Fields fields() const;
    /// As in "2025-03-09 17:04:30".
    std::string text() const;
    DateTime plusSeconds(double seconds) const;
    double secondsSince(DateTime earlier) const;

    auto operator<=>(const DateTime&) const = default;  // NOLINT(modernize-use-nullptr): a false alarm

private:
    std::int64_t milliseconds_ = 0;
};

/// The wall clock. The player can set it to anything, forward or back.
namespace Clock {

DateTime now();
/// Puts another clock in place of the system's; an empty function brings the system's back.
void replace(std::function<DateTime()> source);

}  // namespace Clock
