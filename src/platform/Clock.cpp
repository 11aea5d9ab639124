/*
 * Converts between calendar fields, text and a count of milliseconds, and supplies the current
 * time. Both parse and systemTime build their result through DateTime::from, which turns away
 * impossible dates. The count treats local fields as if they were UTC, so fields() gives back the
 * same numbers without any time zone. Clock::now asks the replacement source first and reads the
 * system only when there is none.
 */
#include "platform/Clock.h"

#include <fmt/core.h>

#include <charconv>
#include <chrono>
#include <cmath>
#include <ctime>

namespace chrono = std::chrono;

namespace {

std::function<DateTime()> replacement;

bool isWithin(int value, int low, int high) {
    return value >= low && value <= high;
}

DateTime systemTime() {
    std::timespec moment{};
    std::timespec_get(&moment, TIME_UTC);
    std::tm local{};
    localtime_r(&moment.tv_sec, &local);
    // The C library counts years from 1900 and months from 0, so 125 and 2 mean March 2025. A leap
    // second, 60, is held at 59 because from() would refuse it.
    return DateTime::from({local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
                           std::min(local.tm_sec, 59), static_cast<int>(moment.tv_nsec / 1'000'000)})
        .value_or(DateTime{});
}

}  // namespace

std::optional<DateTime> DateTime::from(const Fields& f) {
    if (!isWithin(f.year, 1, 9999) || !isWithin(f.month, 1, 12) || !isWithin(f.day, 1, 31) ||
        !isWithin(f.hour, 0, 23) || !isWithin(f.minute, 0, 59) || !isWithin(f.second, 0, 59) ||
        !isWithin(f.millisecond, 0, 999))
        return std::nullopt;
    // The range checks must come first, since chrono's calendar types hold only small numbers.
    // They let day 31 through for every month; ok() then rejects dates such as 30 February.
    const chrono::year_month_day date = chrono::year(f.year) / f.month / f.day;
    if (!date.ok()) return std::nullopt;

    const auto moment = chrono::sys_days(date) + chrono::hours(f.hour) + chrono::minutes(f.minute) +
                        chrono::seconds(f.second) + chrono::milliseconds(f.millisecond);
    DateTime result;
    result.milliseconds_ = moment.time_since_epoch().count();
    return result;
}

std::optional<DateTime> DateTime::parse(std::string_view text) {
    constexpr std::string_view form = "YYYY-MM-DD hh:mm:ss";
    if (text.size() != form.size()) return std::nullopt;
    // Reads the digits between the first and last place of a letter in the form: 'h' covers
    // positions 11 and 12, so "2025-03-09 17:04:30" gives 17. Without a leading number the value
    // stays -1, which from() refuses.
    const auto field = [&](char letter) {
        int value = -1;
        std::from_chars(text.data() + form.find(letter), text.data() + form.rfind(letter) + 1, value);
        return value;
    };
    const auto moment = from({field('Y'), field('M'), field('D'), field('h'), field('m'), field('s')});
    // Writing the moment out again catches what the fields miss: wrong separators, or an hour of
    // "7x", which reads as 7 but is written as "07".
    return moment && moment->text() == text ? moment : std::nullopt;
}

DateTime::Fields DateTime::fields() const {
    const chrono::sys_time<chrono::milliseconds> moment{chrono::milliseconds(milliseconds_)};
    // floor rounds down even before 1970, so the time of day is never negative: -1 ms becomes
    // 23:59:59.999 on 31 December 1969.
    const auto midnight = chrono::floor<chrono::days>(moment);
    const chrono::year_month_day date(midnight);
    const chrono::hh_mm_ss time(moment - midnight);
    return {static_cast<int>(date.year()),
            static_cast<int>(static_cast<unsigned>(date.month())),
            static_cast<int>(static_cast<unsigned>(date.day())),
            static_cast<int>(time.hours().count()),
            static_cast<int>(time.minutes().count()),
            static_cast<int>(time.seconds().count()),
            static_cast<int>(time.subseconds().count())};
}

std::string DateTime::text() const {
    const Fields f = fields();
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", f.year, f.month, f.day, f.hour, f.minute, f.second);
}

DateTime DateTime::plusSeconds(double seconds) const {
    DateTime later = *this;
    // Rounds to the nearest millisecond, so 0.25 adds 250; negative seconds go back in time.
    later.milliseconds_ += std::llround(seconds * 1000);
    return later;
}

double DateTime::secondsSince(DateTime earlier) const {
    return static_cast<double>(milliseconds_ - earlier.milliseconds_) / 1000;
}

DateTime Clock::now() {
    return replacement ? replacement() : systemTime();
}

void Clock::replace(std::function<DateTime()> source) {
    replacement = std::move(source);
}
