#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/RectTransform.h"
#include "sdk/core/Interface/CoreUIInterface.h"
#include "sdk/core/Network/NetworkSettingsManager.h"
#include "sdk/core/SaveData/BucketUseStats.h"
#include "sdk/core/SaveData/SaveDataManager.h"
#include "sdk/core/Stats/UseStatsManager.h"
#include "sdk/core/UI/CoreUI.h"
#include "sdk/core/UI/PopUpForceConnection.h"
#include "sdk/core/Umbrella.h"
#include "sdk/settings/FirebaseGameSettings.h"
#include "sdk/settings/GameSettingsManager.h"
#include "tests/sdk/core/SaveData/SaveDataFixture.h"
#include "tests/support/PublishedCoreSettings.h"

namespace ZRCore::Network {
namespace {

using engine::NetworkReachability;
using SaveData::BucketUseStats;
using UI::PopUpForceConnection;

struct Rule {
    bool enabled = true;
    int games = 0;
    int boots = 0;
    int sessions = 0;
};

// The core settings' connectivity area with the given force-connection rule.
[[nodiscard]] ZRGameSettings::Connectivity ConnectivityWith(const Rule& rule) {
    ZRGameSettings::ForceConnectionPopup popUp;
    popUp.SetEnabled(rule.enabled);
    popUp.SetShowAfterXGames(rule.games);
    popUp.SetShowAfterXBoots(rule.boots);
    popUp.SetShowAfterXSessions(rule.sessions);
    ZRGameSettings::Connectivity connectivity;
    connectivity.SetForceConnectionPopup(popUp);
    return connectivity;
}

// What the check needs and a case leaves out.
enum class Missing { Nothing, Template, CoreSettings, GameplayCanvas };

// The player has played 2 games in 4 sessions over 3 boots.
constexpr int PLAYS = 2;
constexpr int BOOTS = 3;
constexpr int SESSIONS = 4;

// The boot scene's core-UI interface with a gameplay canvas, the usage statistics and the core
// settings published through the facade, as the launch sequence leaves them.
class NetworkSettingsManagerTest : public zrtest::SaveDataFixture {
protected:
    void SetUp() override {
        SaveDataFixture::SetUp();
        m_saveData.Initialise(nullptr, {}, nullptr);
        m_interface = engine::GameObject::Create("Boot")->AddComponent<Interface::CoreUIInterface>();
        m_coreUI.Initialise(m_interface);
        m_manager.Initialise(m_interface);
        Umbrella::InitialiseCoreUmbrella(nullptr, &m_saveData, nullptr, &m_stats, nullptr, &m_coreUI, &m_manager,
                                         nullptr, nullptr, nullptr, nullptr);
        BucketUseStats::SetTotalNumberOfPlays(PLAYS);
        BucketUseStats::SetBootCount(BOOTS);
        BucketUseStats::SetSessionCount(SESSIONS);
    }
    void TearDown() override {
        engine::Application::SetInternetReachability(NetworkReachability::ReachableViaLocalAreaNetwork);
        SaveDataFixture::TearDown();
    }

    void Prepare(const Rule& rule, Missing missing) {
        if (missing != Missing::Template)
            m_interface->SetForceConnectionPopUp(engine::TemplateRegistry::Register(
                "Tests/ForceConnection", [](engine::GameObject& root) { root.AddComponent<PopUpForceConnection>(); }));
        if (missing != Missing::GameplayCanvas) {
            engine::GameObject* canvas = engine::GameObject::Create("GameplayCanvas");
            canvas->AddComponent<engine::ui::RectTransform>();
            m_interface->SetGameplayCanvas(canvas->AddComponent<engine::ui::Canvas>());
        }
        if (missing == Missing::CoreSettings) {
            Umbrella::InitialiseGameSettingsUmbrella(&m_settingsWithoutSource);
        } else {
            m_coreSettings.emplace();
            m_coreSettings->Settings().SetConnectivity(ConnectivityWith(rule));
        }
    }

    static void SetOnline(bool online) {
        engine::Application::SetInternetReachability(online ? NetworkReachability::ReachableViaCarrierDataNetwork
                                                            : NetworkReachability::NotReachable);
    }
    [[nodiscard]] static std::size_t PopUpsShown() {
        return engine::Object::FindObjectsOfType<PopUpForceConnection>().size();
    }

    SaveData::SaveDataManager m_saveData;
    Stats::UseStatsManager m_stats{[] { return std::optional<std::string>("session"); }};
    std::optional<zrtest::PublishedCoreSettings> m_coreSettings;
    // Published for the case without core settings: a settings manager that has no source.
    ZRGameSettings::GameSettingsManager m_settingsWithoutSource;
    Interface::CoreUIInterface* m_interface = nullptr;
    UI::CoreUI m_coreUI;
    NetworkSettingsManager m_manager;
};

struct ConnectivityCase {
    const char* name;
    bool online;
    Rule rule;
    Missing missing;
    bool canPlay;
};

class CheckCanPlayTest : public NetworkSettingsManagerTest, public ::testing::WithParamInterface<ConnectivityCase> {};

TEST_P(CheckCanPlayTest, TheForceConnectionPopUpBlocksPlayOnlyOfflineOnceItIsDue) {
    const ConnectivityCase& c = GetParam();
    Prepare(c.rule, c.missing);
    SetOnline(c.online);
    int closed = 0;
    EXPECT_EQ(m_manager.CheckCanPlay([&closed] { ++closed; }), c.canPlay);
    EXPECT_EQ(PopUpsShown(), c.canPlay ? 0u : 1u);
    EXPECT_EQ(closed, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Rules, CheckCanPlayTest,
    ::testing::Values(
        ConnectivityCase{"Online", true, {}, Missing::Nothing, true},
        ConnectivityCase{"OfflineWithThresholdsZero", false, {}, Missing::Nothing, false},
        ConnectivityCase{
            "OfflineWithEveryCountJustReached", false, {true, PLAYS, BOOTS, SESSIONS}, Missing::Nothing, false},
        ConnectivityCase{"RuleDisabled", false, {false, 0, 0, 0}, Missing::Nothing, true},
        ConnectivityCase{"TooFewPlays", false, {true, PLAYS + 1, 0, 0}, Missing::Nothing, true},
        ConnectivityCase{"TooFewBoots", false, {true, 0, BOOTS + 1, 0}, Missing::Nothing, true},
        ConnectivityCase{"TooFewSessions", false, {true, 0, 0, SESSIONS + 1}, Missing::Nothing, true},
        ConnectivityCase{"NoTemplate", false, {}, Missing::Template, true},
        ConnectivityCase{"NoCoreSettings", false, {}, Missing::CoreSettings, true},
        ConnectivityCase{"NoGameplayCanvasToShowItOn", false, {}, Missing::GameplayCanvas, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(NetworkSettingsManagerTest, ThePopUpSitsOnTheGameplayCanvasAndGivesPlayBackOnceOnline) {
    Prepare({}, Missing::Nothing);
    SetOnline(false);
    int closed = 0;
    ASSERT_FALSE(m_manager.CheckCanPlay([&closed] { ++closed; }));
    const auto* popUp = engine::Object::FindObjectOfType<PopUpForceConnection>();
    ASSERT_NE(popUp, nullptr);
    EXPECT_EQ(popUp->transform()->parent(), m_interface->GetGameplayCanvas()->transform());

    RunFor(3.0f);
    EXPECT_EQ(closed, 0) << "still offline";
    SetOnline(true);
    RunFor(1.5f);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(PopUpsShown(), 0u);
}

TEST_F(NetworkSettingsManagerTest, ADestroyedCoreUIInterfaceLetsPlayGoOn) {
    Prepare({}, Missing::Nothing);
    SetOnline(false);
    engine::Object::Destroy(m_interface->gameObject());
    RunFrames(1);
    EXPECT_TRUE(m_manager.CheckCanPlay(nullptr));
    EXPECT_EQ(PopUpsShown(), 0u);
}

TEST_F(NetworkSettingsManagerTest, AirplaneModeIsAnInternetReachableByNeitherRoute) {
    for (const auto reachability :
         {NetworkReachability::ReachableViaCarrierDataNetwork, NetworkReachability::ReachableViaLocalAreaNetwork}) {
        engine::Application::SetInternetReachability(reachability);
        EXPECT_FALSE(m_manager.IsInAirplaneMode());
    }
    engine::Application::SetInternetReachability(NetworkReachability::NotReachable);
    EXPECT_TRUE(m_manager.IsInAirplaneMode());
    EXPECT_FALSE(NetworkSettingsManager().IsInAirplaneMode()) << "not initialised";
}

}  // namespace
}  // namespace ZRCore::Network
