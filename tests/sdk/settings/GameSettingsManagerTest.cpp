// The settings managers: the game-settings manager over a settings source, the two sources with
// their core settings object renewed at every remote update, the settings-updated event and the
// settings-received report.

#include <functional>
#include <memory>
#include <ostream>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/PlayerPrefs.h"
#include "sdk/core/Loading/LoadingInterface.h"
#include "sdk/core/Loading/LoadingManager.h"
#include "sdk/core/SaveData/SaveDataManager.h"
#include "sdk/core/Stats/UseStatsManager.h"
#include "sdk/core/Umbrella.h"
#include "sdk/core/Umbrella/GameSettingsAccess.h"
#include "sdk/core/Umbrella/VornaGameSettingsAccess.h"
#include "sdk/settings/CoreSettingsSource.h"
#include "sdk/settings/FirebaseCoreSettingsManager.h"
#include "sdk/settings/GameSettingsEvents.h"
#include "sdk/settings/GameSettingsManager.h"
#include "sdk/settings/VornaGameSettingsManager.h"
#include "tests/sdk/settings/RemoteSettingsFixture.h"
#include "tests/support/AnalyticsEventLog.h"

namespace ZRGameSettings {
namespace {

using ZRFirebase::CoreSettingsSource;

// Nothing is set up here, not even the engine fixture, so the manager has to cope with a missing
// source by itself.
TEST(GameSettingsManagerTest, WithoutASourceEveryAnswerIsNeutral) {
    GameSettingsManager manager;
    manager.DoOnApplicationPause(true);
    EXPECT_EQ(manager.GetGameSettings(), nullptr);
    EXPECT_FALSE(manager.HasSettings());
}

// Lets the same tests run over both sources. The factory adds the component to a given object and
// returns it as the shared base type, and the order is the one thing in which the two are expected
// to differ.
struct SourceCase {
    const char* name;
    std::function<CoreSettingsSource*(engine::GameObject&)> add;
    std::vector<std::string> updateOrder;  // what each remote update does, in order
};

void PrintTo(const SourceCase& source, std::ostream* out) { *out << source.name; }

// A source in the boot scene behind the game-settings manager, after the server component started.
class SettingsSourceTest : public zrtest::RemoteSettingsFixture, public testing::WithParamInterface<SourceCase> {
protected:
    // The base comes first because it provides the server component that is passed to the umbrella
    // below.
    void SetUp() override {
        RemoteSettingsFixture::SetUp();
        // Opened before the save data is initialised, and closed again in TearDown.
        engine::PlayerPrefs::Open(m_dataFolder.Path() / "prefs.db");
        m_saveData.Initialise(nullptr, {}, nullptr);
        ZRCore::Umbrella::InitialiseCoreUmbrella(nullptr, &m_saveData, nullptr, &m_stats, nullptr, nullptr, nullptr,
                                                 nullptr, nullptr, nullptr, m_server);
        m_stats.Initialise();
        ZRCore::Umbrella::InitialiseGameSettingsUmbrella(&m_manager);
        // Held in an optional so that it is created here, after the umbrella, and not together
        // with the other members.
        m_analytics.emplace();
        m_reportSink = ZRAnalytics::Analytics::DebugAnalyticsProvider::DebugAnalyticSent().Subscribe(
            [this](const ZRAnalytics::Analytics::ParameterTable& event) {
                // Other analytics events pass through the same sink and would upset both the step
                // order and the report count.
                if (zrtest::AnalyticsEventLog::Text(event, "event_info_type") != "game_settings_received") return;
                // Goes into the same list as the settings-updated event, which is what makes their
                // relative order visible.
                m_steps.push_back("report");
                // Both results are dereferenced unchecked, so a report has to carry its duration
                // as a float under this name.
                m_reports.push_back({*event.Find("game_settings_duration")->As<float>(),
                                     zrtest::AnalyticsEventLog::Int(event, "game_boot_count")});
            });
        // The 2000 marks a value as coming from the asset; the tests use 3000 and 4000 for remote
        // ones.
        m_assets.Write("FirebaseConfigs/CoreSettings.json", R"({"gameCore": {"timeoutOnSubsequentBoots": 2000}})");
        // Empty but present: a settings object needs an asset to be made from, even if it sets no
        // field.
        m_assets.Write("FirebaseConfigs/VornaGameSettings.json", "{}");
    }
    void TearDown() override {
        // Undoes SetUp in reverse, closing the preferences before the base clears up.
        engine::PlayerPrefs::Close();
        RemoteSettingsFixture::TearDown();
    }

    // The launch's server step: the server component first, then the settings manager over the source.
    [[nodiscard]] bool StartOnlineWithSource() {
        // The first remote update is over before the source exists, so the source finds the values
        // ready but hears no event for them.
        const bool updated = StartOnline();
        StartSource();
        return updated;
    }
    void StartSource() {
        m_source = GetParam().add(*engine::GameObject::Create("Settings"));
        m_manager.Initialise(*m_source);
    }
    // Dereferences without a check, so the settings must not be null.
    [[nodiscard]] static std::int64_t Timeout(const std::shared_ptr<GameSettings>& settings) {
        return settings->GameCore().TimeoutOnSubsequentBoots();
    }

    struct Report {
        float durationMs;
        int boots;
    };

    ZRCore::SaveData::SaveDataManager m_saveData;
    ZRCore::Stats::UseStatsManager m_stats{[] { return std::optional<std::string>(); }};
    GameSettingsManager m_manager;
    CoreSettingsSource* m_source = nullptr;
    // Declared ahead of the subscriptions that write to it, and so destroyed after them.
    std::vector<std::string> m_steps;
    std::vector<Report> m_reports;
    std::optional<zrtest::AnalyticsEventLog> m_analytics;
    ZRCore::Subscription m_reportSink;
    ZRCore::Subscription m_settingsUpdated =
        GameSettingsEvents::GameSettingsUpdated().Subscribe([this] { m_steps.push_back("event"); });
};

TEST_P(SettingsSourceTest, AtStartTheCoreSettingsAreACopyOfTheAsset) {
    // No frame is run after this, so no remote answer has come in when the source reads its
    // settings.
    m_server->Initialise(m_server, nullptr);
    StartSource();
    const auto settings = ZRCore::Umbrella::GameSettings()->GetCoreSettings();
    ASSERT_NE(settings, nullptr);
    // The umbrella and the manager are two ways to the same object, not to two equal copies.
    EXPECT_EQ(settings, m_manager.GetGameSettings());
    EXPECT_EQ(Timeout(settings), 2000);
    EXPECT_FALSE(ZRCore::Umbrella::GameSettings()->HasRemoteSettings());
}

TEST_P(SettingsSourceTest, EachRemoteUpdateBringsANewObjectWithOneEventAndOneReport) {
    SetRemote("CoreSettings", R"({"gameCore": {"timeoutOnSubsequentBoots": 3000}})");
    ASSERT_TRUE(StartOnlineWithSource());
    const auto first = m_manager.GetGameSettings();
    EXPECT_EQ(Timeout(first), 3000);  // the remote values were readable already
    EXPECT_TRUE(m_steps.empty());

    SetRemote("CoreSettings", R"({"gameCore": {"timeoutOnSubsequentBoots": 4000}})");
    ASSERT_TRUE(NextRemoteUpdate());
    const auto second = m_manager.GetGameSettings();
    EXPECT_NE(second, first);
    EXPECT_EQ(Timeout(second), 4000);
    EXPECT_EQ(Timeout(first), 3000);  // a reader that kept the old object keeps the old values

    // The remote value is unchanged this time, yet the event and the report are expected again:
    // they follow the update, not a difference in the values.
    ASSERT_TRUE(NextRemoteUpdate());
    // Two updates must give the case's pair of steps twice over, for example event, report, event,
    // report. A doubled or missing step, or a swapped pair, fails.
    std::vector<std::string> twice = GetParam().updateOrder;
    twice.insert(twice.end(), GetParam().updateOrder.begin(), GetParam().updateOrder.end());
    EXPECT_EQ(m_steps, twice);
    ASSERT_EQ(m_reports.size(), 2u);
    EXPECT_EQ(m_reports[1].boots, 1);
    EXPECT_EQ(m_reports[1].durationMs, 0.0f);  // loading has not started
}

// The three pause calls are passed to the manager by hand, with the clock moved between them.
TEST_P(SettingsSourceTest, TheReportCountsFromTheLoadingStartLessTheTimeSpentPaused) {
    auto* loadingInterface = engine::GameObject::Create("Loading")->AddComponent<ZRCore::Loading::LoadingInterface>();
    loadingInterface->maxLoadTimeFirstBootSeconds = 0.0f;
    ZRCore::Loading::LoadingManager loading(loadingInterface);
    ZRCore::Umbrella::InitialiseLoading(&loading);
    loading.Initialise();  // loading starts at the clock's START_MS
    ASSERT_TRUE(StartOnlineWithSource());

    m_manager.DoOnApplicationPause(true);
    Advance(10'000);
    m_manager.DoOnApplicationPause(false);
    Advance(5'000);
    m_manager.DoOnApplicationPause(false);  // a resume with no pause before it counts nothing
    ASSERT_TRUE(NextRemoteUpdate());

    ASSERT_EQ(m_reports.size(), 1u);
    // The clock moves 10,000, then 5,000, then the hour before the next update, and the 10,000
    // spent paused is taken off: the hour plus 5,000 ms remain. If the second resume still counted
    // from the old pause, another 15,000 would go missing.
    EXPECT_EQ(m_reports[0].durationMs, static_cast<float>(10'000 + 5'000 + AN_HOUR_LATER_MS - 10'000));
}

TEST_P(SettingsSourceTest, AnOfflineStartKeepsTheAssetCopyAndTellsNoOne) {
    SetRemote("CoreSettings", R"({"gameCore": {"timeoutOnSubsequentBoots": 3000}})");
    // Set before the server is initialised, so the remote 3000 is never fetched.
    engine::Application::SetInternetReachability(engine::NetworkReachability::NotReachable);
    m_server->Initialise(m_server, nullptr);
    StartSource();
    // Gives a late update time to arrive, so that the empty step list means something.
    RunFor(3.0f);

    EXPECT_EQ(Timeout(m_manager.GetGameSettings()), 2000);
    EXPECT_TRUE(m_steps.empty());
}

TEST_P(SettingsSourceTest, TheManagerLetsGoOfASourceThatIsGone) {
    StartSource();
    // Destroys the source at once, not at the end of a frame, so the manager's very next call
    // meets a source that is gone.
    engine::Object::DestroyImmediate(m_source->gameObject());
    m_manager.DoOnApplicationPause(true);
    EXPECT_EQ(m_manager.GetGameSettings(), nullptr);
}

// Here listeners hear of the new settings before the report goes out; the core-only source below
// does it the other way round.
const SourceCase GAME{"Game",
                      [](engine::GameObject& object) -> CoreSettingsSource* {
                          return object.AddComponent<ZRVorna::VornaGameSettingsManager>();
                      },
                      {"event", "report"}};
const SourceCase CORE_ONLY{"CoreOnly",
                           [](engine::GameObject& object) -> CoreSettingsSource* {
                               return object.AddComponent<ZRFirebase::FirebaseCoreSettingsManager>();
                           },
                           {"report", "event"}};

// The test framework builds the test names from these, so they must be unique and made of letters,
// digits or underscores.
std::string CaseName(const testing::TestParamInfo<SourceCase>& info) { return info.param.name; }

INSTANTIATE_TEST_SUITE_P(Sources, SettingsSourceTest, testing::Values(GAME, CORE_ONLY), CaseName);

using GameSourceTest = SettingsSourceTest;

// Runs under an alias of the fixture, which gives it a suite name of its own and lets it be
// instantiated for the game source alone.
TEST_P(GameSourceTest, PublishesTheGamesSettingsObjectKeptAcrossRequests) {
    m_server->Initialise(m_server, nullptr);
    StartSource();
    const auto* part = ZRCore::Umbrella::VornaGameSettings();
    ASSERT_NE(part, nullptr);
    const auto settings = part->GetVornaGameSettings();
    ASSERT_NE(settings, nullptr);
    // A second request returns the same pointer, unlike the core settings, which are replaced at
    // each remote update.
    EXPECT_EQ(part->GetVornaGameSettings(), settings);
    EXPECT_FALSE(part->HasRemoteSettings());
}

INSTANTIATE_TEST_SUITE_P(Game, GameSourceTest, testing::Values(GAME), CaseName);

}  // namespace
}  // namespace ZRGameSettings
