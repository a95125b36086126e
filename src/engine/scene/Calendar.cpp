/*
 * Counts wall-clock time as plain seconds and converts it with the UTC functions, so no time zone
 * or daylight saving shifts a field. The present comes from the run's calendar function if it has
 * one, and otherwise from its start date plus the clock's real time.
 */
#include "engine/scene/Calendar.h"

#include <cmath>
#include <ctime>
#include <string>

#include "engine/scene/Clock.h"
#include "engine/scene/Run.h"

namespace quarry {

namespace {

std::tm Fields(DateTime moment) {
    const std::time_t seconds = moment.seconds;
    std::tm fields{};
    gmtime_r(&seconds, &fields);
    return fields;
}

}  // namespace

DateTime DateTime::Now() {
    // Rounds down before 1970 as well: -0.5 becomes -1, not 0.
    return {static_cast<std::int64_t>(std::floor(SecondsNow()))};
}

double DateTime::SecondsNow() {
    const RunOptions& options = Run::Current().Options();
    if (options.calendar) return options.calendar();
    return static_cast<double>(options.startDate.seconds) + Clock::Current().real;
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    // `strptime` needs a terminated string, which a view does not promise.
    const std::string terminated(text);
    for (const char* format : {"%Y-%m-%d", "%Y-%m-%dT%H:%M", "%Y-%m-%dT%H:%M:%S"}) {
        std::tm fields{};
        const char* rest = strptime(terminated.c_str(), format, &fields);
        // Text left over counts as a mismatch, which is how "2027-03-01T09:00" gets past the first
        // format to the second.
        if (!rest || *rest) continue;

        // Kept beforehand, because `timegm` rewrites the fields.
        const int day = fields.tm_mday;
        const DateTime moment{timegm(&fields)};
        if (moment.Day() == day) return moment;  // 30 February would have become a day in March
    }
    return std::nullopt;
}

int DateTime::Year() const {
    return Fields(*this).tm_year + 1900;
}

int DateTime::Month() const {
    return Fields(*this).tm_mon + 1;
}

int DateTime::Day() const {
    return Fields(*this).tm_mday;
}

int DateTime::DayOfYear() const {
    return Fields(*this).tm_yday + 1;
}

int DateTime::Weekday() const {
    return Fields(*this).tm_wday;
}

int DateTime::Hour() const {
    return Fields(*this).tm_hour;
}

int DateTime::Minute() const {
    return Fields(*this).tm_min;
}

int DateTime::Second() const {
    return Fields(*this).tm_sec;
}

}  // namespace quarry
