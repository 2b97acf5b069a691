/*
 * Pins down the time helpers: readings of the current time, the local zone's offset from UTC, and
 * conversion between epoch milliseconds and dates. Tests that depend on now or on the zone use a
 * fixture that replaces the clock and the process's TZ variable and clears both afterwards; they
 * set zone and time first, then call the helper. The conversion tests run without that fixture.
 * Results are compared exactly, because truncation, half-to-even rounding and the limits of the
 * date range are the very things under test.
 */
#include <cstdlib>
#include <ctime>
#include <limits>
#include <ostream>
#include <utility>

#include <gtest/gtest.h>

#include "platform/engine/Exceptions.h"
#include "sdk/base/Time/TimeUtils.h"

namespace ZRCore::Utils {
namespace {

using namespace std::chrono;
using namespace std::chrono_literals;

// The device clock of a test. Every reading moves it on by a tick, as a real clock does between
// two reads in a row.
class TimeUtilsTest : public testing::Test {
protected:
    void SetUp() override { TimeUtils::SetClock(&ReadClock); }
    void TearDown() override {
        // Clock and zone belong to the whole process, so both are cleared here to keep them from
        // leaking into later tests. The C library picks up the changed TZ once tzset() has re-read
        // it.
        TimeUtils::SetClock(nullptr);
        ::unsetenv("TZ");
        ::tzset();
    }

    static void SetNow(DateTime now) noexcept { s_now = now; }
    static void SetZone(const char* posixZone) {
        ::setenv("TZ", posixZone, 1);
        ::tzset();
    }

private:
    // Hands out the stored time and leaves it one tick later, so the first reading after SetNow()
    // is exact and the second is already off by a tick.
    static DateTime ReadClock() noexcept { return std::exchange(s_now, s_now + Ticks{1}); }
    static inline DateTime s_now{};
};

struct ClockCase {
    const char* name;
    DateTime now;
    std::int64_t epochMills;
    std::int64_t epochSeconds;
};
void PrintTo(const ClockCase& clockCase, std::ostream* out) { *out << clockCase.name; }

class TimeUtilsClockTest : public TimeUtilsTest, public testing::WithParamInterface<ClockCase> {};

TEST_P(TimeUtilsClockTest, EpochTimesAreTruncatedTowardZero) {
    SetNow(GetParam().now);
    EXPECT_EQ(TimeUtils::GetEpochTimeMills(), GetParam().epochMills);
    // The call above moved the clock, so it is set again. Without this, NotRoundedUp would read at
    // least 20'000'000 ticks here and give 2 seconds instead of 1.
    SetNow(GetParam().now);
    EXPECT_EQ(TimeUtils::GetEpochTimeSeconds(), GetParam().epochSeconds);
}

// A millisecond holds 10'000 ticks. NotRoundedUp is 1999.9999 ms and still gives 1999;
// BeforeTheEpoch is -1999.5 ms and gives -1999 and -1, where rounding down would give -2000 and
// -2.
INSTANTIATE_TEST_SUITE_P(
    Cases, TimeUtilsClockTest,
    testing::Values(ClockCase{"Epoch", DateTime{}, 0, 0}, ClockCase{"JustUnderTwoSeconds", DateTime{1999ms}, 1999, 1},
                    ClockCase{"NotRoundedUp", DateTime{19'999'999 * Ticks{1}}, 1999, 1},
                    ClockCase{"BeforeTheEpoch", DateTime{-19'995 * Ticks{1000}}, -1999, -1},
                    ClockCase{"Midnight2024", sys_days{2024y / January / 1}, 1'704'067'200'000, 1'704'067'200}),
    [](const testing::TestParamInfo<ClockCase>& info) { return info.param.name; });

struct OffsetCase {
    const char* name;
    const char* posixZone;  // POSIX zones count west of UTC: "XST-5:30" is UTC+5:30
    DateTime now;
    std::int32_t hours;
};
void PrintTo(const OffsetCase& offsetCase, std::ostream* out) { *out << offsetCase.name; }

class TimeUtilsOffsetTest : public TimeUtilsTest, public testing::WithParamInterface<OffsetCase> {};

// Truncation goes toward zero on both sides of UTC: +5:30 gives 5, and -3:30 gives -3 rather than
// -4.
TEST_P(TimeUtilsOffsetTest, GivesTheWholeHoursOfTheZoneOffsetNow) {
    SetZone(GetParam().posixZone);
    SetNow(GetParam().now);
    EXPECT_EQ(TimeUtils::GetUTCOffsetHours(), GetParam().hours);
}

constexpr DateTime WINTER = sys_days{2024y / January / 15} + 12h;
constexpr DateTime SUMMER = sys_days{2024y / July / 15} + 12h;
// Standard time is UTC+1. Summer time, an hour further ahead, runs from the last Sunday of March
// to the last Sunday of October.
constexpr const char* CENTRAL_EUROPE = "CET-1CEST,M3.5.0,M10.5.0/3";

INSTANTIATE_TEST_SUITE_P(Cases, TimeUtilsOffsetTest,
                         testing::Values(OffsetCase{"Utc", "UTC0", WINTER, 0},
                                         // A whole-hour zone east of UTC keeps its hour though the
                                         // clock moves between reads.
                                         OffsetCase{"WholeHoursEast", "XST-5", WINTER, 5},
                                         OffsetCase{"WholeHoursWest", "XST8", WINTER, -8},
                                         OffsetCase{"HalfHourEastTruncated", "XST-5:30", WINTER, 5},
                                         OffsetCase{"HalfHourWestTruncated", "XST3:30", WINTER, -3},
                                         OffsetCase{"StandardTimeNow", CENTRAL_EUROPE, WINTER, 1},
                                         OffsetCase{"SummerTimeNow", CENTRAL_EUROPE, SUMMER, 2}),
                         [](const testing::TestParamInfo<OffsetCase>& info) { return info.param.name; });

TEST_F(TimeUtilsTest, GivesTheZoneOffsetInSecondsAtTheInstant) {
    // Now stays in winter, so a helper that looked at the clock in place of its argument would
    // give 3'600 for the last case instead of 7'200.
    SetNow(WINTER);
    const struct {
        const char* posixZone;
        DateTime instant;
        std::int32_t seconds;
    } cases[] = {{"XST-5:30", WINTER, 19'800},
                 {"XST3:30", WINTER, -12'600},
                 // Summer time at the instant asked about, though it is winter now.
                 {CENTRAL_EUROPE, SUMMER, 7'200}};
    for (const auto& [posixZone, instant, seconds] : cases) {
        SetZone(posixZone);
        EXPECT_EQ(TimeUtils::GetUTCOffsetSeconds(instant), seconds) << posixZone;
    }
}

TEST(TimeUtilsConversionTest, EpochMillisecondsBecomeTheUtcDateAndBack) {
    const DateTime leapDay = sys_days{2000y / February / 29} + 13h + 45min + 30s + 250ms;
    EXPECT_EQ(TimeUtils::GetDateTimeFromEpochTime(951'831'930'250), leapDay);
    EXPECT_EQ(TimeUtils::ConvertDateTimeToEpochTime(leapDay), 951'831'930'250);

    // The first and the last millisecond of the system's dates.
    for (const std::int64_t ms :
         {std::int64_t{-62'135'596'800'000}, std::int64_t{-1}, std::int64_t{253'402'300'799'999}})
        EXPECT_EQ(TimeUtils::ConvertDateTimeToEpochTime(TimeUtils::GetDateTimeFromEpochTime(ms)), ms);
    // The round trips alone would also pass if both conversions were shifted alike, so the lower
    // limit is compared with a real date as well.
    EXPECT_EQ(TimeUtils::GetDateTimeFromEpochTime(-62'135'596'800'000), sys_days{year{1} / January / 1});
}

TEST(TimeUtilsConversionTest, InstantsOutsideTheDatesAreRefused) {
    // One millisecond past either end, then the extremes of the type, where multiplying into ticks
    // ahead of the range check would overflow 64 bits.
    for (const std::int64_t ms : {std::int64_t{-62'135'596'800'001}, std::int64_t{253'402'300'800'000},
                                  std::numeric_limits<std::int64_t>::min(), std::numeric_limits<std::int64_t>::max()})
        EXPECT_THROW((void)TimeUtils::GetDateTimeFromEpochTime(ms), ArgumentOutOfRangeException) << ms;
}

TEST(TimeUtilsConversionTest, DatesRoundToTheNearestMillisecondWithHalvesToEven) {
    // Halves go to the even neighbour: 2.5 ms gives 2 while 3.5 ms gives 4, and the sign changes
    // nothing. A single tick above the half, 25'001, is enough to give 3.
    const struct {
        std::int64_t ticks;
        std::int64_t ms;
    } cases[] = {{24'999, 2}, {25'000, 2}, {25'001, 3}, {35'000, 4}, {-25'000, -2}, {-35'000, -4}};
    for (const auto& [ticks, ms] : cases)
        EXPECT_EQ(TimeUtils::ConvertDateTimeToEpochTime(DateTime{Ticks{ticks}}), ms) << ticks << " ticks";
}

TEST(TimeUtilsConversionTest, MillisecondsToSeconds) {
    // These quotients have exact binary forms, so plain equality holds without a tolerance.
    EXPECT_EQ(TimeUtils::MillisecondsToSeconds(1500), 1.5);
    EXPECT_EQ(TimeUtils::MillisecondsToSeconds(0), 0.0);
    EXPECT_EQ(TimeUtils::MillisecondsToSeconds(-250), -0.25);
}

TEST(TimeUtilsConversionTest, NetworkTimeIsAbsentUntilKnown) {
    EXPECT_EQ(TimeUtils::GetEpochTimeMillsNTP(), std::nullopt);
}

}  // namespace
}  // namespace ZRCore::Utils
