// The start-up recorder: its report of the systems initialised and the failed one, and when it
// sends the "sdk_init" event.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "sdk/analytics/DebugAnalyticsProvider.h"
#include "sdk/core/SDKInitAnalyticsUtils.h"
#include "tests/support/AnalyticsEventLog.h"
#include "tests/support/EngineTest.h"

namespace ZRCore {
namespace {

// One run of the recorder: the names in the order they are added, and the exact report text,
// spaces included.
struct ReportCase {
    const char* name;
    std::vector<std::string> recorded;
    std::string report;
};

class SDKInitReportTest : public testing::TestWithParam<ReportCase> {};

// No call marks a system as failed: the report takes the last name added as the failed one and
// lists the earlier names as initialised. So NTPTime, debugger, core gives core as failed. NTPTime
// alone leaves the first list empty, written "[ ]" with its space, while an empty failed slot is
// "[]".
TEST_P(SDKInitReportTest, TheLastRecordedNameIsTheFailedOne) {
    SDKInitAnalyticsUtils recorder(SDKInitAnalyticsUtils::Clock::now());
    for (const std::string& name : GetParam().recorded) recorder.AddInitialisedSystem(name);
    EXPECT_EQ(recorder.GetInitialisedSystems(), GetParam().report);
}

INSTANTIATE_TEST_SUITE_P(Recorded, SDKInitReportTest,
                         testing::Values(ReportCase{"None", {}, "sdks_initialised : [ ],sdk_failed : []"},
                                         ReportCase{
                                             "One", {"NTPTime"}, "sdks_initialised : [ ],sdk_failed : [NTPTime]"},
                                         ReportCase{"Three",
                                                    {"NTPTime", "debugger", "core"},
                                                    "sdks_initialised : [NTPTime, debugger ],sdk_failed : [core]"}),
                         [](const testing::TestParamInfo<ReportCase>& info) { return std::string(info.param.name); });

class SDKInitEventTest : public zrtest::EngineTest {
protected:
    // Two names are the smallest case that fills both halves of a failure report: NTPTime as
    // initialised and debugger as failed.
    void SetUp() override {
        EngineTest::SetUp();
        m_recorder.AddInitialisedSystem("NTPTime");
        m_recorder.AddInitialisedSystem("debugger");
    }

    SDKInitAnalyticsUtils m_recorder{SDKInitAnalyticsUtils::Clock::now()};
};

TEST_F(SDKInitEventTest, NothingIsSentBeforeTheFacadeHasItsAnalyticsPart) {
    int sent = 0;
    // The subscription has to stay alive through the send, since its handler does the counting.
    // Unlike the next test, this one makes no AnalyticsEventLog, and the send must then pass
    // without an event.
    const ZRCore::Subscription sink = ZRAnalytics::Analytics::DebugAnalyticsProvider::DebugAnalyticSent().Subscribe(
        [&sent](const ZRAnalytics::Analytics::ParameterTable&) { ++sent; });
    m_recorder.SendSDKInitEvent(false, "before_loading");
    EXPECT_EQ(sent, 0);
}

TEST_F(SDKInitEventTest, ASuccessSendsNoReportAndAFailureTheSystemsSoFar) {
    zrtest::AnalyticsEventLog analytics;

    m_recorder.SendSDKInitEvent(true, "after_loading");
    m_recorder.SendSDKInitEvent(false, "before_loading");

    const auto sent = analytics.Named("sdk_init");
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(*sent[0].Find("app_action_verified"), ZRAnalytics::Analytics::ParameterValue(true));
    EXPECT_EQ(zrtest::AnalyticsEventLog::Text(sent[0], "app_action_context"), "after_loading");
    // A success leaves the report parameter out altogether instead of sending it empty.
    EXPECT_FALSE(sent[0].Contains("very_long_string"));
    EXPECT_EQ(*sent[1].Find("app_action_verified"), ZRAnalytics::Analytics::ParameterValue(false));
    EXPECT_EQ(zrtest::AnalyticsEventLog::Text(sent[1], "app_action_context"), "before_loading");
    // The names recorded in SetUp are still there after the success event, so the second send
    // reports both.
    EXPECT_EQ(zrtest::AnalyticsEventLog::Text(sent[1], "very_long_string"),
              "sdks_initialised : [NTPTime ],sdk_failed : [debugger]");
    // As gives a pointer, so a value of another type shows up as null and is asserted before it is
    // read. The duration differs from run to run, so only its lower bound is checked.
    const std::int64_t* duration = sent[1].Find("app_action_duration")->As<std::int64_t>();
    ASSERT_TRUE(duration);
    EXPECT_GE(*duration, 0);
}

}  // namespace
}  // namespace ZRCore
