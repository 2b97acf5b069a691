// The start-up recorder: its report of the systems initialised and the failed one, and when it
// sends the "sdk_init" event.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "sdk/analytics/AnalyticsManager.h"
#include "sdk/analytics/EventValidator.h"
#include "sdk/core/SDKInitAnalyticsUtils.h"
#include "sdk/core/Umbrella.h"

namespace ZRCore {
namespace {

struct ReportCase {
    const char* name;
    std::vector<std::string> recorded;
    std::string report;
};

class SDKInitReportTest : public testing::TestWithParam<ReportCase> {};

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

struct SentEvent {
    bool isInitialised;
    std::string context;
    std::string report;
    std::int64_t durationMs;
};

class SDKInitEventTest : public testing::Test {
protected:
    void SetUp() override {
        SDKInitAnalyticsUtils::SetSDKInitEventSender(
            [this](bool isInitialised, std::string_view context, const std::string& report, std::int64_t durationMs) {
                m_sent.push_back({isInitialised, std::string(context), report, durationMs});
            });
        m_recorder.AddInitialisedSystem("NTPTime");
        m_recorder.AddInitialisedSystem("debugger");
    }
    void TearDown() override { SDKInitAnalyticsUtils::SetSDKInitEventSender(nullptr); }

    SDKInitAnalyticsUtils m_recorder{SDKInitAnalyticsUtils::Clock::now()};
    std::vector<SentEvent> m_sent;
};

TEST_F(SDKInitEventTest, NothingIsSentBeforeTheFacadeHasItsAnalyticsPart) {
    m_recorder.SendSDKInitEvent(false, "before_loading");
    EXPECT_TRUE(m_sent.empty());
}

TEST_F(SDKInitEventTest, ASuccessSendsNoReportAndAFailureTheSystemsSoFar) {
    ZRAnalytics::Analytics::AnalyticsManager analytics;
    ZRAnalytics::Analytics::EventValidator validator;
    Umbrella::InitialiseAnalyticsUmbrella(&analytics, &validator);

    m_recorder.SendSDKInitEvent(true, "after_loading");
    m_recorder.SendSDKInitEvent(false, "before_loading");

    ASSERT_EQ(m_sent.size(), 2u);
    EXPECT_TRUE(m_sent[0].isInitialised);
    EXPECT_EQ(m_sent[0].context, "after_loading");
    EXPECT_EQ(m_sent[0].report, "");
    EXPECT_FALSE(m_sent[1].isInitialised);
    EXPECT_EQ(m_sent[1].context, "before_loading");
    EXPECT_EQ(m_sent[1].report, "sdks_initialised : [NTPTime ],sdk_failed : [debugger]");
    EXPECT_GE(m_sent[1].durationMs, 0);
}

}  // namespace
}  // namespace ZRCore
