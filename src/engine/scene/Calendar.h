#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace quarry {

/// A moment on the player's own wall clock.
struct DateTime {
    /// Since 1970-01-01T00:00 on that clock.
    std::int64_t seconds = 0;

    static DateTime Now();
    /// Now, in seconds with their fraction.
    static double SecondsNow();
    /// Reads "2027-03-01", optionally followed by "T09:00" or "T09:00:30".
    static std::optional<DateTime> Parse(std::string_view text);

    int Year() const;
    int Month() const;      ///< 1 to 12
    int Day() const;        ///< 1 to 31
    int DayOfYear() const;  ///< 1 to 366
    int Weekday() const;    ///< Sunday is 0
    int Hour() const;
    int Minute() const;
    int Second() const;

    DateTime PlusDays(int days) const { return {seconds + std::int64_t{days} * 24 * 3600}; }
    bool operator==(const DateTime&) const = default;
};

}  // namespace quarry
