// The stored form of the scheduled notifications: ISO 8601 local times with their UTC offset, and
// the JSON object of entries.

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "sdk/base/Time/TimeUtils.h"
#include "sdk/services/PushNotifications/ScheduledNotificationsText.h"
#include "tests/support/SdkLogCapture.h"

namespace ZRPushNotifications {
namespace {

using ZRCore::Utils::DateTime;
using ZRCore::Utils::TimeUtils;

// 2023-11-14T22:13:20Z.
const DateTime INSTANT = TimeUtils::GetDateTimeFromEpochTime(1'700'000'000'000);

struct ParseCase {
    const char* text;
    std::optional<DateTime> time;
};

// GoogleTest finds this overload by argument-dependent lookup, so a failing row is reported by its
// input text.
void PrintTo(const ParseCase& row, std::ostream* out) { *out << row.text; }

class ParseTimeTest : public testing::TestWithParam<ParseCase> {};

TEST_P(ParseTimeTest, ReadsLocalTimesWithTheirOffsetAndRefusesAnythingElse) {
    EXPECT_EQ(ScheduledNotificationsText::ParseTime(GetParam().text), GetParam().time);
}

// Local time minus the offset gives the instant: 03:43:20 less 5:30 is 22:13:20 on the day before,
// and 17:13:20 plus 5:00 is the same moment. Seven fraction digits are accepted and eight refused.
INSTANTIATE_TEST_SUITE_P(
    Cases, ParseTimeTest,
    testing::Values(ParseCase{"2023-11-15T03:43:20.0000000+05:30", INSTANT},
                    ParseCase{"2023-11-14T17:13:20-05:00", INSTANT}, ParseCase{"2023-11-14T22:13:20Z", INSTANT},
                    ParseCase{"2023-11-14T22:13:20.25Z", INSTANT + std::chrono::milliseconds(250)},
                    ParseCase{"2023-11-14T22:13:20", std::nullopt}, ParseCase{"2023-02-30T10:00:00Z", std::nullopt},
                    ParseCase{"2023-11-14T24:00:00Z", std::nullopt}, ParseCase{"2023-11-14T22:13:20.Z", std::nullopt},
                    ParseCase{"2023-11-14T22:13:20.00000001Z", std::nullopt},
                    ParseCase{"2023-11-14T22:13:20+5:30", std::nullopt}, ParseCase{"", std::nullopt}));

TEST(ScheduledNotificationsTextTest, WritesInTheLocalZoneAndReadsBackEveryReadableEntry) {
    ::setenv("TZ", "IST-05:30", 1);
    ::tzset();
    // POSIX TZ strings count offsets west of Greenwich as positive, so IST-05:30 lies 5:30 ahead
    // of UTC and the text ends in +05:30.
    EXPECT_EQ(ScheduledNotificationsText::FormatTime(INSTANT), "2023-11-15T03:43:20.0000000+05:30");

    const ScheduledNotificationsText::NotificationsMap written{
        {"1_hour", {INSTANT, "Patrol \"is\" waiting", "hour", "0f1e2d3c-4b5a-4697-8877-66554433"}},
        {"2_day", {INSTANT + std::chrono::hours(23), "Patrol", "day", "u2"}}};
    const std::string text = ScheduledNotificationsText::Write(written);
    EXPECT_EQ(ScheduledNotificationsText::Read(text), written);
    // The round trip above would pass for any format that both sides share, so this pins the
    // stored text itself: key order, spacing and escaped quotes.
    EXPECT_NE(text.find(R"("1_hour":{"Time":"2023-11-15T03:43:20.0000000+05:30", "Title":"Patrol \"is\" waiting")"),
              std::string::npos)
        << text;

    zrtest::SdkLogCapture log;
    // The first entry has a time that does not parse and the second is a number instead of an
    // object. Each is dropped and logged on its own, without losing the good entry after them.
    const auto read = ScheduledNotificationsText::Read(
        R"({"1_a": {"Time": "yesterday", "Title": "", "MessageId": "a", "UniqueId": ""}, "2_b": 5,)"
        R"( "3_c": {"Time": "2023-11-14T22:13:20Z", "Title": "T", "MessageId": "c", "UniqueId": "u"}})");
    ASSERT_EQ(read.size(), 1u);
    EXPECT_EQ(read[0].first, "3_c");
    EXPECT_EQ(log.Count("unreadable stored notification"), 2);
    // A document that is not an object yields no entries. It is read after the count, so anything
    // it logs stays out of the two.
    EXPECT_TRUE(ScheduledNotificationsText::Read("[1, 2]").empty());
}

}  // namespace
}  // namespace ZRPushNotifications
