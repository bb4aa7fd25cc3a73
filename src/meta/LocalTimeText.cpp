#include "meta/LocalTimeText.h"

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <limits>

namespace {

using Seconds = long long;  // since 1970-01-01T00:00:00, UTC or local
constexpr Seconds kDay = 86400;

bool digits(const std::string& s, size_t at, size_t n, int& out) {
    out = 0;
    for (size_t i = at; i < at + n; ++i) {
        if (s[i] < '0' || s[i] > '9') return false;
        out = out * 10 + (s[i] - '0');
    }
    return true;
}

Seconds daysSinceEpoch(const std::chrono::year_month_day& date) {
    return std::chrono::sys_days(date).time_since_epoch().count();
}

// How far the device's zone is ahead of UTC at `utc`. The C library knows the zone's rules
// only inside its time_t, so outside it the offset at the nearest moment it knows serves.
Seconds utcOffsetAt(Seconds utc) {
    using Limits = std::numeric_limits<std::time_t>;
    const std::time_t at = static_cast<std::time_t>(
        std::clamp<Seconds>(utc, static_cast<Seconds>(Limits::min()), static_cast<Seconds>(Limits::max())));
    std::tm local{};
    if (!localtime_r(&at, &local)) return 0;
    const std::chrono::year_month_day date{std::chrono::year(local.tm_year + 1900),
                                           std::chrono::month(static_cast<unsigned>(local.tm_mon + 1)),
                                           std::chrono::day(static_cast<unsigned>(local.tm_mday))};
    const Seconds wall = daysSinceEpoch(date) * kDay + local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec;
    return wall - static_cast<Seconds>(at);
}

}  // namespace

std::string formatLocalTime(LocalTimePoint t) {
    const Seconds utc = t.time_since_epoch().count();
    const Seconds wall = utc + utcOffsetAt(utc);
    const Seconds days = wall / kDay - (wall % kDay < 0);
    const Seconds ofDay = wall - days * kDay;
    const std::chrono::year_month_day date{std::chrono::sys_days(std::chrono::days(days))};
    char text[64];
    std::snprintf(text, sizeof text, "%04d-%02u-%02uT%02lld:%02lld:%02lld", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()), ofDay / 3600,
                  ofDay / 60 % 60, ofDay % 60);
    return text;
}

bool parseLocalTime(const std::string& text, LocalTimePoint& out) {
    if (text.size() != 19 || text[4] != '-' || text[7] != '-' || text[10] != 'T' || text[13] != ':' ||
        text[16] != ':')
        return false;
    int year, month, day, hour, minute, second;
    if (!digits(text, 0, 4, year) || !digits(text, 5, 2, month) || !digits(text, 8, 2, day) ||
        !digits(text, 11, 2, hour) || !digits(text, 14, 2, minute) || !digits(text, 17, 2, second))
        return false;
    const std::chrono::year_month_day date{std::chrono::year(year), std::chrono::month(static_cast<unsigned>(month)),
                                           std::chrono::day(static_cast<unsigned>(day))};
    if (year < 1970 || !date.ok() || hour > 23 || minute > 59 || second > 59) return false;
    const Seconds wall = daysSinceEpoch(date) * kDay + hour * 3600 + minute * 60 + second;

    // The moments this wall time names are those whose zone offset, added, gives it back. A
    // zone changes its offset at most once within a day or so, so the offsets a day either
    // side are the only candidates.
    bool found = false;
    Seconds utc = 0;
    for (const Seconds side : {-kDay, kDay}) {
        const Seconds candidate = wall - utcOffsetAt(wall + side);
        if (candidate + utcOffsetAt(candidate) == wall && (!found || candidate > utc)) {
            utc = candidate;
            found = true;
        }
    }
    if (!found) return false;
    out = LocalTimePoint(std::chrono::seconds(utc));
    return true;
}
