// The factory's saved time as text, in zones with and without summer time and across the
// years a 32-bit time_t cannot hold.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <string>

#include "meta/LocalTimeText.h"

namespace {

// POSIX zone rules, so no zone files are needed.
constexpr const char* kUtc = "UTC0";
constexpr const char* kBerlin = "CET-1CEST,M3.5.0,M10.5.0/3";
constexpr const char* kNewYork = "EST5EDT,M3.2.0,M11.1.0";
constexpr const char* kKiribati = "<+14>-14";

LocalTimePoint utc(long long s) { return LocalTimePoint(std::chrono::seconds(s)); }

// The process's zone for one test, put back afterwards.
class InZone {
public:
    explicit InZone(const char* rule) {
        if (const char* tz = std::getenv("TZ")) {
            had_ = true;
            saved_ = tz;
        }
        ::setenv("TZ", rule, 1);
        ::tzset();
    }
    ~InZone() {
        if (had_)
            ::setenv("TZ", saved_.c_str(), 1);
        else
            ::unsetenv("TZ");
        ::tzset();
    }

private:
    bool had_ = false;
    std::string saved_;
};

struct Moment {
    const char* zone;
    long long utc;
    const char* text;
};

}  // namespace

TEST(LocalTimeText, WritesTheLocalWallTimeAndReadsTheSameMomentBack) {
    const Moment moments[] = {
        {kUtc, 86400, "1970-01-02T00:00:00"},
        {kUtc, 951868799, "2000-02-29T23:59:59"},
        {kUtc, 2147483648, "2038-01-19T03:14:08"},  // one past a 32-bit time_t
        {kUtc, 253402171200, "9999-12-30T12:00:00"},
        {kBerlin, 1719828000, "2024-07-01T12:00:00"},  // summer
        {kBerlin, 951868799, "2000-03-01T00:59:59"},   // winter, over the month's end
        {kBerlin, 2147483648, "2038-01-19T04:14:08"},
        {kBerlin, 253402171200, "9999-12-30T13:00:00"},
        {kNewYork, 86400, "1970-01-01T19:00:00"},
        {kNewYork, 1719828000, "2024-07-01T06:00:00"},
        {kNewYork, 2147483648, "2038-01-18T22:14:08"},
        {kKiribati, 1719828000, "2024-07-02T00:00:00"},
        {kKiribati, 253402171200, "9999-12-31T02:00:00"},
    };
    for (const Moment& m : moments) {
        SCOPED_TRACE(std::string(m.zone) + " " + m.text);
        InZone zone(m.zone);
        EXPECT_EQ(formatLocalTime(utc(m.utc)), m.text);
        LocalTimePoint back;
        ASSERT_TRUE(parseLocalTime(m.text, back));
        EXPECT_EQ(back, utc(m.utc));
    }
}

TEST(LocalTimeText, RefusesWhatNoDeviceClockWroteAndLeavesTheResultAlone) {
    InZone zone(kUtc);
    const std::string refused[] = {
        "",
        "5/1/2024 1:45:07 PM",  // another culture's date text
        "2024-05-01 13:45:07",
        "2024-05-01T13:45:07Z",
        "2024-05-01T13:45:07\n",
        "+024-05-01T13:45:07",
        "2024-05-01T13:45:0x",
        "0000-01-01T00:00:00",  // before any device clock
        "1969-12-31T23:59:59",
        "2023-02-29T12:00:00",
        "2024-04-31T12:00:00",
        "2024-00-10T12:00:00",
        "2024-13-01T12:00:00",
        "2024-05-00T12:00:00",
        "2024-05-01T24:00:00",
        "2024-05-01T23:60:00",
        "2024-05-01T23:59:60",
        std::string(1 << 20, '9'),
    };
    for (const std::string& text : refused) {
        SCOPED_TRACE(text.substr(0, 40));
        LocalTimePoint out = utc(42);
        EXPECT_FALSE(parseLocalTime(text, out));
        EXPECT_EQ(out, utc(42));
    }
}

// A repeated hour reads as its later moment, so a stamp written in its first pass reads an
// hour ahead (no time counted) rather than an hour behind (that hour counted twice).
TEST(LocalTimeText, SummerTimeSkippedHoursAreRefusedAndRepeatedOnesReadAsTheLater) {
    struct Change {
        const char* zone;
        const char* skipped;
        long long firstPass, secondPass;
        const char* repeated;
    };
    const Change changes[] = {
        {kBerlin, "2024-03-31T02:30:00", 1729989000, 1729992600, "2024-10-27T02:30:00"},
        {kNewYork, "2024-03-10T02:30:00", 1730611800, 1730615400, "2024-11-03T01:30:00"},
    };
    for (const Change& c : changes) {
        SCOPED_TRACE(c.zone);
        InZone zone(c.zone);
        LocalTimePoint out;
        EXPECT_FALSE(parseLocalTime(c.skipped, out));
        EXPECT_EQ(formatLocalTime(utc(c.firstPass)), c.repeated);
        EXPECT_EQ(formatLocalTime(utc(c.secondPass)), c.repeated);
        ASSERT_TRUE(parseLocalTime(c.repeated, out));
        EXPECT_EQ(out, utc(c.secondPass));
    }
}
