/*
 * Checks the events a provider receives: which keys they carry, which values they work out from
 * their arguments, and how open events and join ids behave. The parameterised suites hold a
 * factory in each row; the test starts analytics, lets the factory build the event, hands it to
 * the manager and compares the table that reaches a RecordingProvider. The other tests keep events
 * open in the manager, or set and read values on a schema without sending it. The checks of whole
 * key sets share one list of common keys, so a newly stamped key has to be added to that list.
 */
#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "platform/engine/Application.h"
#include "platform/engine/DeviceProfile.h"
#include "sdk/analytics/Events/AppInstallSchema.h"
#include "sdk/analytics/Events/AttributionSchemas.h"
#include "sdk/analytics/Events/CrossPromoSchemas.h"
#include "sdk/analytics/Events/EconomySchemas.h"
#include "sdk/analytics/Events/EventInfoErrorSchema.h"
#include "sdk/analytics/Events/ExperimentSchemas.h"
#include "sdk/analytics/Events/GameCodeSchemas.h"
#include "sdk/analytics/Events/GameLevelProgressSchema.h"
#include "sdk/analytics/Events/GameLoadedSchema.h"
#include "sdk/analytics/Events/GameOverStatsSchema.h"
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
using Progress = GameLevelProgressSchema::ProgressState;
using Currency = CurrencyTransactionSchema::CurrencyType;

// Copies the keys into a set, so the comparisons are about presence alone: the order of the table
// plays no part.
std::set<std::string> Keys(const ParameterTable& table) {
    std::set<std::string> keys;
    for (const auto& member : table) keys.emplace(member.key);
    return keys;
}

// Stamped on every event; without network time, a segment, accepted terms or a player, the
// network creation time, segment ids, vendor id and player id are left out.
const std::set<std::string> COMMON{"event_info_created", "event_info_timezone_offset", "app_session_id",
                                   "game_session_id",    "zarrow_sdk_version",         "game_admob_id",
                                   "event_info_type",    "event_info_submitted"};

// Takes the row's keys by value and adds the common ones. Being a union, it hides an overlap: a
// row that also lists a common key such as "event_info_type" passes just the same.
std::set<std::string> CommonAnd(std::set<std::string> own) {
    own.insert(COMMON.begin(), COMMON.end());
    return own;
}

class EventModelTest : public zrtest::AnalyticsFixture {};

struct GoldenCase {
    const char* name;
    // A factory instead of a finished event: an event takes its creation time when it is
    // constructed, and the rows are built before a fixture has set the clock. It also keeps the
    // row copyable, which a unique_ptr member would prevent.
    std::function<std::unique_ptr<ClosedSchema>()> make;
    // The keys expected beyond COMMON; an empty set means that the event adds none.
    std::set<std::string> ownKeys;
};

class GoldenKeysTest : public EventModelTest, public testing::WithParamInterface<GoldenCase> {};

TEST_P(GoldenKeysTest, AnEventSendsTheCommonKeysAndItsOwn) {
    RecordingProvider& recorder = StartAnalytics();
    // An instant event reaches the provider within this call, so no frames have to run before the
    // recorder is read.
    m_manager.AddInstantEvent(GetParam().make());
    // Exactly one also shows that no event_info_error was sent beside the event. It has to be an
    // ASSERT, because the next line reads the first element.
    ASSERT_EQ(recorder.events.size(), 1u);
    // The sets must be equal, so the test fails on a key that went missing and on one that was
    // added.
    EXPECT_EQ(Keys(recorder.events[0]), CommonAnd(GetParam().ownKeys));
}

// Several rows pass empty or missing text and expect its key to be absent, not sent empty:
// "StageLoadedWithOnlyItsType" keeps just the type, the load time and the ad set id. A zero is a
// value and keeps its key, as in "CurrencyTransaction", where the 0 costs none of the four keys.
INSTANTIATE_TEST_SUITE_P(
    SdkEvents, GoldenKeysTest,
    testing::Values(
        GoldenCase{"SuccessfulStartUpHasNoReport",
                   [] { return std::make_unique<SDKInitSchema>(true, "after_loading", "", 42); },
                   {"app_action_verified", "app_action_context", "app_action_duration"}},
        GoldenCase{"FailedStartUpHasItsReport",
                   [] { return std::make_unique<SDKInitSchema>(false, "before_loading", "core", 42); },
                   {"app_action_verified", "app_action_context", "app_action_duration", "very_long_string"}},
        GoldenCase{"GameLoaded",
                   [] { return std::make_unique<GameLoadedSchema>(3, true); },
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
                    "app_action_id"}},
        // A start carries no durations, and an empty stage id is left out.
        GoldenCase{"LevelStart",
                   [] { return std::make_unique<GameLevelProgressSchema>(2, 1, Progress::START, 1, "", 500, 100); },
                   {"game_level_value", "game_stage_value", "game_stage_context", "game_stage_count"}},
        // Without usage statistics a completion has no frame rate to give.
        GoldenCase{
            "LevelComplete",
            [] { return std::make_unique<GameLevelProgressSchema>(2, 1, Progress::COMPLETE, 1, "L2", 500, 100); },
            {"game_level_value", "game_stage_value", "game_stage_context", "game_stage_count", "game_stage_id",
             "app_play_time", "app_ad_time"}},
        GoldenCase{"BankTransactionWithoutContext",
                   [] { return std::make_unique<BankTransactionSchema>("purchase", -5, 20, std::nullopt, "video"); },
                   {"game_currency_type", "app_action_value", "game_currency_balance", "app_action_context"}},
        GoldenCase{
            "CurrencyTransaction",
            [] { return std::make_unique<CurrencyTransactionSchema>(Currency::SOFT, "coins", -100, 0, "hat"); },
            {"game_currency_type", "game_currency_adjustment", "game_currency_balance", "game_currency_context"}},
        GoldenCase{"GameItem",
                   [] { return std::make_unique<GameItemSchema>("hat", 1, "purchase"); },
                   {"game_item_type", "game_item_value", "game_item_context"}},
        // Without usage statistics there is no boot count.
        GoldenCase{"AttributionStarted", [] { return std::make_unique<AppsFlyerStartCalledSchema>(); }, {}},
        GoldenCase{"ConversionDataWithMissingValues",
                   [] {
                       // Only two of the ten arguments hold a real value, yet three keys are
                       // expected: app_af_status is sent all the same, so a missing argument does
                       // not always mean a missing key.
                       return std::make_unique<AppsFlyerConversionDataSchema>(
                           "ads", 1'700'000'000'000, std::nullopt, "", std::nullopt, std::nullopt, std::nullopt,
                           std::nullopt, std::nullopt, std::nullopt);
                   },
                   {"app_af_media_source", "app_af_install_time", "app_af_status"}},
        GoldenCase{
            "ABTestWithoutTestId", [] { return std::make_unique<CastrelABTestSchema>("b", ""); }, {"app_ad_ab_group"}},
        GoldenCase{"ValidationTest",
                   [] { return std::make_unique<EventValidationTestSchema>("x", 1.5f); },
                   {"generic_string_0", "generic_float_0"}},
        GoldenCase{"CustomEvent",
                   [] { return std::make_unique<CustomEventSchema>("my_event", R"({"a":1})"); },
                   {"event_data"}},
        GoldenCase{
            "StageLoadedWithOnlyItsType",
            [] { return std::make_unique<XPromoStageLoadedSchema>("video", "", "", "", "", "", "", "", 80, "s1"); },
            {"app_ad_type", "app_ad_load_time", "xpromo_adset_id"}},
        GoldenCase{"AdTouchesWithoutData",
                   [] { return std::make_unique<AdTouchesSchema>("ad", "u1", "", 2, 0); },
                   {"app_ad_id", "app_ad_unique_id", "app_ad_stage_index", "app_ad_partition_index"}}),
    [](const testing::TestParamInfo<GoldenCase>& info) { return std::string(info.param.name); });

// Values an event derives from its arguments.
struct DerivedCase {
    const char* name;
    std::function<std::unique_ptr<ClosedSchema>()> make;
    std::string key;
    // The value expected in the table the provider receives, after the schema has changed or
    // joined its arguments.
    ParameterValue sent;
};

class DerivedValueTest : public EventModelTest, public testing::WithParamInterface<DerivedCase> {};

TEST_P(DerivedValueTest, IsSentUnderItsKey) {
    RecordingProvider& recorder = StartAnalytics();
    m_manager.AddInstantEvent(GetParam().make());
    ASSERT_EQ(recorder.events.size(), 1u);
    // Find gives a pointer into the recorded table, or null when the key is absent; the check
    // below keeps a missing key from being dereferenced.
    const ParameterValue* sent = recorder.events[0].Find(GetParam().key);
    ASSERT_TRUE(sent);
    EXPECT_EQ(*sent, GetParam().sent);
}

// A soft currency joins its code with an underscore, so "coins" gives "soft_currency_coins", while
// an empty code leaves no trailing underscore. A hard currency drops its code: "gems" appears
// nowhere in the value.
INSTANTIATE_TEST_SUITE_P(
    SdkEvents, DerivedValueTest,
    testing::Values(
        DerivedCase{"SoftCurrencyWithACode",
                    [] { return std::make_unique<CurrencyTransactionSchema>(Currency::SOFT, "coins", 1, 1, "d"); },
                    "game_currency_type", ParameterValue("soft_currency_coins")},
        DerivedCase{"SoftCurrencyWithoutACode",
                    [] { return std::make_unique<CurrencyTransactionSchema>(Currency::SOFT, "", 1, 1, "d"); },
                    "game_currency_type", ParameterValue("soft_currency")},
        DerivedCase{"HardCurrencyIgnoresItsCode",
                    [] { return std::make_unique<CurrencyTransactionSchema>(Currency::HARD, "gems", 1, 1, "d"); },
                    "game_currency_type", ParameterValue("hard_currency")},
        DerivedCase{"ProgressStateInLowerCase",
                    [] { return std::make_unique<GameLevelProgressSchema>(1, 0, Progress::QUIT, 1, "", 0, 0); },
                    "game_stage_context", ParameterValue("quit")},
        DerivedCase{"CustomEventName", [] { return std::make_unique<CustomEventSchema>("my_event", "{}"); },
                    "event_info_type", ParameterValue("my_event")},
        DerivedCase{"ErrorValueCutTo256",
                    [] {
                        // The value is the fourth argument and is sent as app_action_body; of its
                        // 300 characters the last 44 are cut off.
                        return std::make_unique<EventInfoErrorSchema>("{}", "k", "varchar(5)", std::string(300, 'x'),
                                                                      "j", "e");
                    },
                    "app_action_body", ParameterValue(std::string(256, 'x'))}),
    [](const testing::TestParamInfo<DerivedCase>& info) { return std::string(info.param.name); });

struct ScreenCase {
    float dpi;
    float size;
    const char* type;
};

class InstallScreenTest : public EventModelTest, public testing::WithParamInterface<ScreenCase> {};

// The size is the diagonal in inches, the pixel diagonal divided by the dots per inch. For 1080 by
// 1920 that is about 2203 pixels, so 420 dpi gives 5.25 and 300 dpi gives 7.34.
TEST_P(InstallScreenTest, TheDiagonalDecidesBetweenPhoneAndTablet) {
    StartAnalytics();
    engine::DeviceProfile profile;
    profile.m_screenWidth = 1080;
    profile.m_screenHeight = 1920;
    profile.m_safeArea = {0.0f, 0.0f, 1080.0f, 1920.0f};
    profile.m_dpi = GetParam().dpi;
    // Applied before the event is constructed, so that the event is built on a device with this
    // screen.
    ASSERT_TRUE(engine::Application::ApplyProfile(profile));
    AppInstallSchema install;
    // The extra parentheses keep the comma between the template arguments from splitting the
    // macro's arguments.
    EXPECT_NEAR((install.GetDictValue<P::GameDeviceScreenSize, float>()), GetParam().size, 0.01f);
    EXPECT_EQ((install.GetDictValue<P::GameDeviceType, std::string>()), GetParam().type);
}

// The rows place the boundary somewhere between 5.25 and 7.34 inches; they do not fix where it
// lies.
INSTANTIATE_TEST_SUITE_P(Screens, InstallScreenTest,
                         testing::Values(ScreenCase{420.0f, 5.25f, "MOBILE"}, ScreenCase{300.0f, 7.34f, "TABLET"}));

TEST_F(EventModelTest, AGameOverEventCollectsItsStatisticsUntilItIsClosed) {
    RecordingProvider& recorder = StartAnalytics();
    // The manager takes ownership here, so the test has to fetch the event back by its type to
    // fill it in.
    m_manager.AddOpenEvent(std::make_unique<GameOverStatsSchema>("", 3, "s3", 1));
    // A borrowed pointer to the event just added, not a second one: the values set through it are
    // in the single event sent below. It is not used after the close.
    auto* stats = m_manager.GetOpenOrJoinEvent<GameOverStatsSchema>();
    stats->SetGameStageOutcome(GameOverStatsSchema::CompletedStatus::RETRY);
    stats->Set<P::GameStageEnvObjectDamage>(40);
    stats->Set<P::GameStageDistance>(12.5f);
    EXPECT_EQ(stats->GameStageEnvObjectDamage(), 40);
    // Adding and filling an open event sends nothing; it is the close that does.
    EXPECT_TRUE(recorder.events.empty());

    m_manager.CloseOpenEvent<GameOverStatsSchema>();
    ASSERT_EQ(recorder.events.size(), 1u);
    // The first constructor argument is empty and has no key here. event_join_id is expected
    // although this test sets none and COMMON does not list it.
    EXPECT_EQ(Keys(recorder.events[0]),
              CommonAnd({"game_stage_id", "game_level_value", "game_stage_value", "game_stage_outcome",
                         "game_stage_env_object_damage", "game_stage_distance", "event_join_id"}));
    // The enumerator RETRY is sent in lower case.
    EXPECT_EQ(*recorder.events[0].Find("game_stage_outcome"), ParameterValue("retry"));
}

// The creation time is fixed when the event is constructed, while the submission time is taken
// anew at each reading. With readings 500 ms apart, the creation time stays START_MS and the
// submission goes from START_MS + 500 to START_MS + 1000.
TEST_F(EventModelTest, CommonValuesAreStampedAtCreationAndAtEveryReading) {
    StartAnalytics();
    SDKInitSchema event(true, "after_loading", "", 42);
    Advance(500);
    // A copy, not a reference, so that the second reading cannot change what the first one gave.
    const ParameterTable first = event.GetDataHastable();
    Advance(500);
    const ParameterTable second = event.GetDataHastable();
    EXPECT_EQ(*first.Find("event_info_created"), ParameterValue(START_MS));
    EXPECT_EQ(*first.Find("event_info_submitted"), ParameterValue(START_MS + 500));
    EXPECT_EQ(*second.Find("event_info_submitted"), ParameterValue(START_MS + 1000));
    EXPECT_EQ(*first.Find("event_info_type"), ParameterValue("sdk_init"));
    EXPECT_EQ(*first.Find("zarrow_sdk_version"), ParameterValue("9.3.0"));
    EXPECT_EQ(*first.Find("game_session_id"), ParameterValue(AnalyticsManager::GetGameSessionID()));
    // The lengths fit the two usual text forms of a UUID: 32 digits without hyphens for the
    // session, and 36 characters with the four hyphens for the join id.
    EXPECT_EQ(AnalyticsManager::GetGameSessionID().size(), 32u);
    EXPECT_EQ(event.EventJoinID().size(), 36u);
}

TEST_F(EventModelTest, GenericEventsOfOneNameCarryTheLatestJoinId) {
    RecordingProvider& recorder = StartAnalytics();
    auto first = std::make_unique<GenericEvent>(1, 2);
    first->SetEventName("upgrade_bought");
    auto second = std::make_unique<GenericEvent>(1, 2);
    second->SetEventName("upgrade_bought");
    // Both events have the same type and name, so only the returned keys tell them apart. Both are
    // open before either is closed, which is why even the first one sent carries the join id they
    // share.
    const int firstKey = m_manager.AddOpenEventWithKey(std::move(first));
    const int secondKey = m_manager.AddOpenEventWithKey(std::move(second));
    m_manager.CloseOpenEventWithKey<GenericEvent>(firstKey);
    m_manager.CloseOpenEventWithKey<GenericEvent>(secondKey);
    ASSERT_EQ(recorder.events.size(), 2u);
    const ParameterValue* joinId = recorder.events[0].Find("event_join_id");
    ASSERT_TRUE(joinId);
    // Compares the two ids with each other, since the id itself differs from run to run.
    EXPECT_EQ(*joinId, *recorder.events[1].Find("event_join_id"));
    // The first constructor argument is the level.
    EXPECT_EQ(*recorder.events[0].Find("game_level_value"), ParameterValue(1));
}

TEST_F(EventModelTest, AGenericSlotOutsideTheFiveIsReportedAndSetsNothing) {
    StartAnalytics();
    GenericEvent event(0, 0);
    // The slots run from 0 to 4, so 5 is the first index outside. The call logs the index and the
    // value and does not throw.
    event.SetIntParam(5, 1);
    event.SetBoolParam(4, true);
    event.SetFloatParam(0, 2.5f);
    EXPECT_TRUE(m_sdkLog.Contains("unhandled index: [5] param: 1"));
    // Looks in the raw table because that one also keeps values a validator has rejected; absence
    // there means that the value was never stored.
    EXPECT_EQ(Keys(event.GetRawDataDictionary()).count("generic_int_5"), 0u);
    // Slot 4 is the last one that exists, so this is the upper edge of the range. The type belongs
    // to the parameter: an int, a bool and a float in the same slot are separate values.
    EXPECT_TRUE((event.GetDictValue<P::GenericParameter4<bool>, bool>()));
    EXPECT_EQ((event.GetDictValue<P::GenericParameter0<float>, float>()), 2.5f);
}

// A value is given back only to a reader that asks for the type it is declared with. No conversion
// is tried, even where it would lose nothing: 0.75 fits a float exactly and still reads as 0.0f,
// and 42 declared as 64-bit reads as 0 through a 32-bit type. The caller cannot tell this default
// from a stored zero.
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
    // Text carries the missing string to the setter, which logs the event and the key and leaves
    // both as they were.
    event.SetDictValue<P::AppActionBody>(BaseSchema::Text(std::nullopt));
    EXPECT_TRUE(m_sdkLog.Contains("SetDictValue() null object was passed: sdk_init -> app_action_body"));
    EXPECT_FALSE(event.GetRawDataDictionary().Contains("app_action_body"));
}

TEST_F(EventModelTest, APopupEventJoinsByItsTypeAndKnowsItsCloseType) {
    StartAnalytics();
    PlayerPopupSchema popup("PopUpRating");
    // The text given to the constructor is the join key, so popups of different types join
    // separately.
    EXPECT_EQ(popup.GetUniqueKeyForJoin(), "PopUpRating");
    EXPECT_FALSE(popup.HasSetCloseType());
    popup.SetCloseType("Not Now");
    EXPECT_TRUE(popup.HasSetCloseType());
}

}  // namespace
}  // namespace ZRAnalytics::Analytics
