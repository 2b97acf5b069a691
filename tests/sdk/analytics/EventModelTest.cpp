#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "sdk/analytics/Events/EventInfoErrorSchema.h"
#include "sdk/analytics/Events/GameLoadedSchema.h"
#include "sdk/analytics/Events/PlayerPopupSchema.h"
#include "sdk/analytics/Events/PushNotificationSchemas.h"
#include "sdk/analytics/Events/SDKInitSchema.h"
#include "sdk/analytics/Events/SessionSchema.h"
#include "sdk/analytics/GenericEvent.h"
#include "tests/sdk/analytics/AnalyticsFixture.h"

namespace ZRAnalytics::Analytics {
namespace {

using zrtest::RecordingProvider;

namespace P = AnalyticParameterTypes;

std::set<std::string> Keys(const ParameterTable& table) {
    std::set<std::string> keys;
    for (const auto& member : table) keys.insert(member.key);
    return keys;
}

// Stamped on every event; without network time, a segment, accepted terms or a player, the
// network creation time, segment ids, vendor id and player id are left out.
const std::set<std::string> COMMON{"event_info_created", "event_info_timezone_offset", "app_session_id",
                                   "game_session_id",    "zarrow_sdk_version",         "game_admob_id",
                                   "event_info_type",    "event_info_submitted"};

std::set<std::string> CommonAnd(std::set<std::string> own) {
    own.insert(COMMON.begin(), COMMON.end());
    return own;
}

class EventModelTest : public zrtest::AnalyticsFixture {};

struct GoldenCase {
    const char* name;
    std::function<std::unique_ptr<ClosedSchema>()> make;
    std::set<std::string> ownKeys;
};

class GoldenKeysTest : public EventModelTest, public testing::WithParamInterface<GoldenCase> {};

TEST_P(GoldenKeysTest, AnEventSendsTheCommonKeysAndItsOwn) {
    RecordingProvider& recorder = StartAnalytics();
    m_manager.AddInstantEvent(GetParam().make());
    ASSERT_EQ(recorder.events.size(), 1u);
    EXPECT_EQ(Keys(recorder.events[0]), CommonAnd(GetParam().ownKeys));
}

INSTANTIATE_TEST_SUITE_P(
    SdkEvents, GoldenKeysTest,
    testing::Values(
        GoldenCase{"SuccessfulStartUpHasNoReport",
                   [] { return std::make_unique<SDKInitSchema>(true, "after_loading", "", 42); },
                   {"app_action_verified", "app_action_context", "app_action_duration"}},
        GoldenCase{"FailedStartUpHasItsReport",
                   [] { return std::make_unique<SDKInitSchema>(false, "before_loading", "core", 42); },
                   {"app_action_verified", "app_action_context", "app_action_duration", "very_long_string"}},
        GoldenCase{"GameLoaded", [] { return std::make_unique<GameLoadedSchema>(3, true); },
                   {"game_boot_count", "game_settings_received"}},
        // Without usage statistics the end of a session has no times to give.
        GoldenCase{"SessionEndWithoutUsageStatistics",
                   [] { return std::make_unique<SessionSchema>(SessionSchema::State::ENDED); },
                   {"app_action_context"}},
        GoldenCase{"PushScheduled",
                   [] { return std::make_unique<PushNotificationScheduled>("id", "title", 60, "m1"); },
                   {"app_action_id", "app_action_body", "app_action_duration", "app_action_context"}},
        GoldenCase{"ValidationError",
                   [] { return std::make_unique<EventInfoErrorSchema>("{}", "k", "varchar(5)", "v", "j", "e"); },
                   {"very_long_string", "app_action_context", "app_action_type", "app_action_body", "event_join_id",
                    "app_action_id"}}),
    [](const testing::TestParamInfo<GoldenCase>& info) { return std::string(info.param.name); });

TEST_F(EventModelTest, CommonValuesAreStampedAtCreationAndAtEveryReading) {
    StartAnalytics();
    SDKInitSchema event(true, "after_loading", "", 42);
    Advance(500);
    const ParameterTable first = event.GetDataHastable();
    Advance(500);
    const ParameterTable second = event.GetDataHastable();
    EXPECT_EQ(*first.Find("event_info_created"), ParameterValue(START_MS));
    EXPECT_EQ(*first.Find("event_info_submitted"), ParameterValue(START_MS + 500));
    EXPECT_EQ(*second.Find("event_info_submitted"), ParameterValue(START_MS + 1000));
    EXPECT_EQ(*first.Find("event_info_type"), ParameterValue("sdk_init"));
    EXPECT_EQ(*first.Find("zarrow_sdk_version"), ParameterValue("9.3.0"));
    EXPECT_EQ(*first.Find("game_session_id"), ParameterValue(AnalyticsManager::GetGameSessionID()));
    EXPECT_EQ(AnalyticsManager::GetGameSessionID().size(), 32u);
    EXPECT_EQ(event.EventJoinID().size(), 36u);
}

TEST_F(EventModelTest, GenericEventsOfOneNameCarryTheLatestJoinId) {
    RecordingProvider& recorder = StartAnalytics();
    auto first = std::make_unique<GenericEvent>(1, 2);
    first->SetEventName("upgrade_bought");
    auto second = std::make_unique<GenericEvent>(1, 2);
    second->SetEventName("upgrade_bought");
    const int firstKey = m_manager.AddOpenEventWithKey(std::move(first));
    const int secondKey = m_manager.AddOpenEventWithKey(std::move(second));
    m_manager.CloseOpenEventWithKey<GenericEvent>(firstKey);
    m_manager.CloseOpenEventWithKey<GenericEvent>(secondKey);
    ASSERT_EQ(recorder.events.size(), 2u);
    const ParameterValue* joinId = recorder.events[0].Find("event_join_id");
    ASSERT_TRUE(joinId);
    EXPECT_EQ(*joinId, *recorder.events[1].Find("event_join_id"));
    EXPECT_EQ(*recorder.events[0].Find("game_level_value"), ParameterValue(1));
}

TEST_F(EventModelTest, AGenericSlotOutsideTheFiveIsReportedAndSetsNothing) {
    StartAnalytics();
    GenericEvent event(0, 0);
    event.SetIntParam(5, 1);
    event.SetBoolParam(4, true);
    event.SetFloatParam(0, 2.5f);
    EXPECT_TRUE(m_sdkLog.Contains("unhandled index: [5] param: 1"));
    EXPECT_EQ(Keys(event.GetRawDataDictionary()).count("generic_int_5"), 0u);
    EXPECT_TRUE((event.GetDictValue<P::GenericParameter4<bool>, bool>()));
    EXPECT_EQ((event.GetDictValue<P::GenericParameter0<float>, float>()), 2.5f);
}

TEST_F(EventModelTest, ReadingAsAnotherTypeThanDeclaredGivesTheDefault) {
    StartAnalytics();
    SDKInitSchema event(true, "ctx", "", 42);
    event.SetDictValue<P::AppAdPlayerScore>(0.75);
    EXPECT_EQ((event.GetDictValue<P::AppAdPlayerScore, double>()), 0.75);
    EXPECT_EQ((event.GetDictValue<P::AppAdPlayerScore, float>()), 0.0f);
    EXPECT_EQ((event.GetDictValue<P::AppActionDuration, std::int64_t>()), 42);
    EXPECT_EQ((event.GetDictValue<P::AppActionDuration, std::int32_t>()), 0);
}

TEST_F(EventModelTest, AMissingValueIsReportedAndNotStored) {
    StartAnalytics();
    SDKInitSchema event(true, "ctx", "", 42);
    event.SetDictValue<P::AppActionBody>(BaseSchema::Text(std::nullopt));
    EXPECT_TRUE(m_sdkLog.Contains("SetDictValue() null object was passed: sdk_init -> app_action_body"));
    EXPECT_FALSE(event.GetRawDataDictionary().Contains("app_action_body"));
}

TEST_F(EventModelTest, APopupEventJoinsByItsTypeAndKnowsItsCloseType) {
    StartAnalytics();
    PlayerPopupSchema popup("PopUpRating");
    EXPECT_EQ(popup.GetUniqueKeyForJoin(), "PopUpRating");
    EXPECT_FALSE(popup.HasSetCloseType());
    popup.SetCloseType("Not Now");
    EXPECT_TRUE(popup.HasSetCloseType());
}

}  // namespace
}  // namespace ZRAnalytics::Analytics
