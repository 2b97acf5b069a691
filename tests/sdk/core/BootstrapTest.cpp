// The launch sequence over the real services with recording stand-ins for the boot scene's
// interface components: the order of the steps and the names they record, the late step, the
// pause, resume and quit fan-outs, what an offline quit leaves for the next start, the bank kind
// named by the boot configuration, and a step that throws.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/vendors/attribution/AttributionSdk.h"
#include "platform/vendors/remoteconfig/CrashReporter.h"
#include "sdk/analytics/Attribution/AppsFlyerProvider.h"
#include "sdk/analytics/BaseProvider.h"
#include "sdk/analytics/DebugAnalyticsProvider.h"
#include "sdk/analytics/Events/PlayerPopupSchema.h"
#include "sdk/analytics/RedshiftAnalyticsProvider.h"
#include "sdk/base/Utils/ActionsDispatcher.h"
#include "sdk/core/Bootstrap.h"
#include "sdk/core/Events/CoreEvents.h"
#include "sdk/core/IServer.h"
#include "sdk/core/Interface/CoreUIInterface.h"
#include "sdk/core/Interface/SaveDataInterface.h"
#include "sdk/core/Loading/LoadingInterface.h"
#include "sdk/core/Loading/LoadingManager.h"
#include "sdk/core/SDKInitAnalyticsUtils.h"
#include "sdk/core/ServerInterface.h"
#include "sdk/core/Umbrella.h"
#include "sdk/core/Umbrella/AnalyticsAccess.h"
#include "sdk/core/Umbrella/CoreAccess.h"
#include "sdk/core/Umbrella/GameCoreAccess.h"
#include "sdk/economy/Bank/LocalBank.h"
#include "sdk/economy/Interface/IMarket.h"
#include "sdk/economy/Interface/MarketInterface.h"
#include "sdk/economy/Interface/GameCoreInterface.h"
#include "sdk/settings/GameSettingsInterface.h"
#include "sdk/settings/IGameSettings.h"
#include "tests/support/EngineTest.h"
#include "tests/support/SdkLogCapture.h"
#include "tests/support/StoredAnalyticsEvents.h"
#include "tests/support/TempFolder.h"

namespace ZRCore {
namespace {

using Events::CoreEvents;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::UnorderedElementsAre;

// A step's name is recorded as the step begins, not when it ends. On a failure the last name is
// therefore the step that failed, which is how the failure report splits the list.
const std::vector<std::string> LAUNCH_NAMES{"NTPTime",   "debugger",      "core",     "appDelegateLoudspeaker",
                                            "analytics", "attribution",   "firebase", "loadingSystem",
                                            "gdpr",      "serverSystems", "gameCore", "localisation"};
// Added to the same record by the late step, which runs when loading ends and not during the
// launch itself.
const std::vector<std::string> LATE_NAMES{"adsManager", "huq", "facebook", "rating", "audio", "haptics"};

// Takes the first list by value, so the shared constants stay unchanged.
std::vector<std::string> Joined(std::vector<std::string> first, const std::vector<std::string>& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

// What the stand-ins, the core events and some of the SDK's log lines tell, in order. An entry
// named by FailAt throws instead, as a faulty component would.
class Journal {
public:
    void Add(const std::string& entry) {
        // Thrown before the entry is stored, so a failed entry does not show up in the journal.
        if (entry == m_failAt) throw std::runtime_error(entry + " failed");
        m_entries.push_back(entry);
    }
    // The entry with the start-up step it happens in: the last name recorded so far.
    void AddInStep(const std::string& entry) {
        // Needs a live Bootstrap with at least one name recorded, so it may be called just from
        // code that a start-up step triggers.
        const auto& recorded = Bootstrap::Instance()->InitAnalyticsUtils()->InitialisedSystems();
        Add(entry + " in " + recorded.back());
    }
    // Has to match the whole entry, including the step that AddInStep() appends, as in "game
    // registers buckets in core".
    void FailAt(std::string entry) { m_failAt = std::move(entry); }
    [[nodiscard]] const std::vector<std::string>& Entries() const noexcept { return m_entries; }
    void Clear() { m_entries.clear(); }

private:
    std::vector<std::string> m_entries;
    std::string m_failAt;
};

[[nodiscard]] std::string PauseWord(bool paused) { return paused ? "pause" : "resume"; }

// Plays both the scene component and the server behind it, by returning itself from GetServer().
// It reports no player, so nothing in the launch can depend on one being signed in.
class RecordingServer final : public ServerInterface, public IServer {
public:
    RecordingServer(std::string name, Journal& journal) : m_name(std::move(name)), m_journal(&journal) {}

    void Initialise(ServerInterface* /*serverInterface*/, Utils::DeviceSettingsManager* /*settings*/) override {
        m_journal->AddInStep("server " + m_name + " initialised");
    }
    void DoOnApplicationPause(bool isPaused) override {
        m_journal->Add("server " + m_name + " " + PauseWord(isPaused));
    }
    void DoOnApplicationQuit() override { m_journal->Add("server " + m_name + " quit"); }
    void RegisterBuckets(SaveData::SaveDataManager& /*saveDataManager*/) override {
        m_journal->AddInStep("server " + m_name + " registers buckets");
    }

    [[nodiscard]] IServer* GetServer() override { return this; }
    [[nodiscard]] std::string GetBackendName() const override { return m_name; }
    [[nodiscard]] std::optional<std::string> GetPlayerID() const override { return std::nullopt; }
    [[nodiscard]] std::optional<std::string> GetGameSegmentId() const override { return std::nullopt; }
    [[nodiscard]] bool HasPlayer() const override { return false; }
    [[nodiscard]] std::string GetGameSegmentedSessionId() const override { return {}; }

private:
    std::string m_name;
    // Not owned. The journal is a member of the fixture and so still exists while the base
    // tear-down runs.
    Journal* m_journal;
};

// Notes when the game's own buckets are registered, which the launch does after those of the
// servers and within the same step.
class RecordingSaveData final : public Interface::SaveDataInterface {
public:
    explicit RecordingSaveData(Journal& journal) : m_journal(&journal) {}
    void RegisterProjectBuckets(SaveData::SaveDataManager& /*saveDataManager*/) override {
        m_journal->AddInStep("game registers buckets");
    }

private:
    Journal* m_journal;
};

class RecordingSettingsSource final : public ZRGameSettings::GameSettingsInterface,
                                      public ZRGameSettings::IGameSettings {
public:
    explicit RecordingSettingsSource(Journal& journal) : m_journal(&journal) {}
    [[nodiscard]] ZRGameSettings::IGameSettings* GetGameSettingsServer() override { return this; }
    // Waits for remote settings that never come, as an offline device's settings do, so the late
    // step waits for the maximum loading time.
    void Initialise(ZRGameSettings::GameSettingsInterface& /*settingsInterface*/) override {
        m_journal->AddInStep("settings source initialised");
        // The loading manager has to exist by now, which holds because loadingSystem comes before
        // serverSystems in the launch.
        Umbrella::Loading()->Register("Settings", 1.0f, false, false);
    }
    void DoOnApplicationPause(bool paused) override { m_journal->Add("settings source " + PauseWord(paused)); }
    // No settings object at all, as on a device that has not received any.
    [[nodiscard]] std::shared_ptr<ZRGameSettings::GameSettings> GetGameSettings() const override { return nullptr; }

private:
    Journal* m_journal;
};

// The analytics manager's provider, which notes when it is told that suspension begins or ends.
class RecordingAnalyticsProvider final : public ZRAnalytics::Analytics::BaseProvider {
public:
    explicit RecordingAnalyticsProvider(Journal& journal) : m_journal(&journal) {}
    void StartSession() override {}
    void FlushSession() override {}
    // Events are dropped, as the tests that use this provider look at the order of calls and not
    // at what is sent.
    void LogEventInternal(ZRAnalytics::Analytics::SentEvent& /*event*/) override {}
    void AppSuspendHasBegun(bool suspended) override {
        m_journal->Add(suspended ? "analytics suspension begins" : "analytics suspension ends");
    }

private:
    Journal* m_journal;
};

// The market itself; a separate MarketInterface component is pointed at it before the launch. The
// journal hears of pauses and resumes alone, so a quit leaves no market entry.
class RecordingMarket final : public engine::MonoBehaviour, public ZRGameCore::IMarket {
public:
    explicit RecordingMarket(Journal& journal) : m_journal(&journal) {}
    void Initialise(ZRGameCore::MarketInterface* /*marketInterface*/) override {}
    void DoOnApplicationPause(bool isPaused) override { m_journal->Add("market " + PauseWord(isPaused)); }
    void RegisterBuckets(SaveData::SaveDataManager& /*saveDataManager*/) override {}

private:
    Journal* m_journal;
};

// A scene object of the late step's list, which notes when it is switched on.
class RecordingSceneObject final : public engine::MonoBehaviour {
public:
    RecordingSceneObject(std::string name, Journal& journal) : m_name(std::move(name)), m_journal(&journal) {}

protected:
    // The object is switched off before this component is added, so the first call comes when the
    // late step switches the object on, with a Bootstrap there to name the step.
    void OnEnable() override { m_journal->AddInStep(m_name + " enabled"); }

private:
    std::string m_name;
    Journal* m_journal;
};

// The parts of an sdk_init event that the tests compare: whether it reports success, which phase
// it covers, and the list of systems, which is empty on success.
struct SentEvent {
    bool isInitialised;
    std::string context;
    std::string report;
    bool operator==(const SentEvent&) const = default;
};

void PrintTo(const SentEvent& event, std::ostream* out) {
    *out << "{" << event.isInitialised << ", " << event.context << ", " << event.report << "}";
}

// The SDK's log lines (or parts of them) that stand for a service's turn in a fan-out.
const std::vector<std::pair<std::string_view, std::string>> LOGGED_TURNS{
    {"[USERSTATS] CalculateGameplayAndAdTimeWatched - gameplay timestamp", "usage statistics"},
    {"[USERSTATS] CalculateGameplayAndAdTimeWatched - Gameplay resume timestamp", "usage statistics"},
    {"SaveLevelProgressOnPause()", "progress"},
    {"Level Resume Time after pause", "progress"},
    {"ANALYTICS_V2 MESSAGE :: DoOnApplication", "analytics"},
    {"SAVE_DATA MESSAGE :: Saving data", "save"},
    {"CORE MESSAGE :: DoOnApplicationPause(), pause: ", "request queue"},
    {"CORE MESSAGE :: DoOnApplicationQuit", "request queue"},
};

// A boot object configured as a boot scene would configure it, on an offline device with its
// preferences in a private folder. The boot object wakes, and so launches, in Boot().
class BootstrapTest : public zrtest::EngineTest {
protected:
    void SetUp() override {
        // Has to precede the base set-up, which starts the engine and so runs the start-up hooks.
        engine::Engine::AddStartupHook(&Utils::ActionsDispatcher::Initialize);
        EngineTest::SetUp();
        engine::Application::SetPersistentDataPath(m_folder.Path().string());
        engine::Application::SetInternetReachability(engine::NetworkReachability::NotReachable);
        // A file in the test's own folder, so that no test finds buckets or identifiers saved by
        // another.
        engine::PlayerPrefs::Open(m_folder.Path() / "prefs.db");
        // The launch sequence builds the analytics manager, whose debug provider hands on every event.
        m_sdkInit = ZRAnalytics::Analytics::DebugAnalyticsProvider::DebugAnalyticSent().Subscribe(
            [this](const ZRAnalytics::Analytics::ParameterTable& event) {
                // Gives an empty string for a key that is missing or does not hold text, so events
                // of other shapes pass through without trouble.
                const auto text = [&event](std::string_view key) {
                    const auto* value = event.Find(key);
                    return value && value->As<std::string>() ? *value->As<std::string>() : std::string();
                };
                // The provider hands on other events as well, and they would upset the exact
                // comparisons of the list.
                if (text("event_info_type") != "sdk_init") return;
                m_sent.push_back({*event.Find("app_action_verified")->As<bool>(), text("app_action_context"),
                                  text("very_long_string")});
            });
        m_coreUI = Create<Interface::CoreUIInterface>("CoreUI");
        m_saveData = Create<RecordingSaveData>("SaveData", m_journal);
        m_serverA = Create<RecordingServer>("Server A", "A", m_journal);
        m_serverB = Create<RecordingServer>("Server B", "B", m_journal);
        // Both claim to be the main server, which makes the launch choose. The order in which
        // Boot() lists them then decides, and A comes first.
        m_serverA->SetIsMainServer(true);
        m_serverB->SetIsMainServer(true);
        // A bare loading screen (its showing starts the start-up pop-ups), no scene to load, and a
        // short maximum loading time.
        m_loading = Create<Loading::LoadingInterface>("Loading");
        m_loading->loadingScreenPrefab =
            engine::TemplateRegistry::Register("LoadingScreen", [](engine::GameObject&) {});
        // Half of the 1.0 second that RunToLateStep() runs. The settings source's loading entry is
        // not completed, so this limit is what ends the loading.
        m_loading->maxLoadTimeFirstBootSeconds = 0.5f;
        m_loading->waitForGameplayCanvas = false;
        m_settings = Create<RecordingSettingsSource>("Settings", m_journal);
        for (const char* name : {"first", "second"}) {
            engine::GameObject* sceneObject = engine::GameObject::Create(name);
            // Switched off before the recording component is added, as adding it to an active
            // object would enable it here, long before the late step.
            sceneObject->SetActive(false);
            sceneObject->AddComponent<RecordingSceneObject>(name, m_journal);
            m_sceneObjects.push_back(sceneObject);
        }
    }
    void TearDown() override {
        // The preferences stay open until the base tear-down is done, because a quit still saves
        // the buckets into them.
        EngineTest::TearDown();
        engine::PlayerPrefs::Close();
    }

    template <typename T, typename... Args>
    static T* Create(std::string objectName, Args&&... args) {
        // The new object is active, so the component wakes before this returns. Anything that
        // needs configuring before it wakes has to be built inactive, as in Boot().
        return engine::GameObject::Create(std::move(objectName))->AddComponent<T>(std::forward<Args>(args)...);
    }

    // Builds the boot object inactive, configures it, then lets it wake.
    Bootstrap& Boot(const std::function<void(Bootstrap&)>& configure = {}) {
        engine::GameObject* object = engine::GameObject::Create("Bootstrap");
        // An active object would launch inside AddComponent(), before a single interface had been
        // set.
        object->SetActive(false);
        auto* bootstrap = object->AddComponent<Bootstrap>();
        bootstrap->SetCoreUIInterface(m_coreUI);
        bootstrap->SetSaveDataInterface(m_saveData);
        bootstrap->SetServerInterfaces({m_serverA, m_serverB});
        bootstrap->SetGameSettingsInterface(m_settings);
        bootstrap->SetLoadingInterface(m_loading);
        bootstrap->SetSceneExecutionOrder(m_sceneObjects);
        // Runs after the defaults, so a test can replace one of them, for example with an empty
        // list of servers.
        if (configure) configure(*bootstrap);
        // The launch steps run inside this call. It returns normally even when a step throws, as
        // the engine reports the exception at the component's boundary, so the tests check the
        // outcome afterwards.
        object->SetActive(true);
        return *bootstrap;
    }
    // Past the maximum loading time, when the loading manager runs the late step.
    static void RunToLateStep() { RunFor(1.0f); }

    // From now on the log lines that stand for a service's turn go into the journal too.
    void WatchLoggedTurns() {
        // Called after the launch and a Clear(), so that lines the start-up itself writes are not
        // taken for turns. The search does not stop at a match, so a line with two of the
        // fragments would be noted twice.
        m_loggedTurns = Debugging::Debugger::LineWritten().Subscribe([this](const std::string& line) {
            for (const auto& [fragment, turn] : LOGGED_TURNS)
                if (line.find(fragment) != std::string::npos) m_journal.Add(turn);
        });
    }

    // Returns a copy, which stays as it was when later steps add their names.
    [[nodiscard]] static std::vector<std::string> Recorded() {
        return Bootstrap::Instance()->InitAnalyticsUtils()->InitialisedSystems();
    }

    // Members are destroyed in reverse order, so the folder outlasts the log capture, the journal
    // and the subscriptions.
    zrtest::TempFolder m_folder;
    zrtest::SdkLogCapture m_sdkLog;
    Journal m_journal;
    // Stands before the subscription that fills it, so that it is still there for as long as
    // events can arrive.
    std::vector<SentEvent> m_sent;
    ZRCore::Subscription m_sdkInit;
    Interface::CoreUIInterface* m_coreUI = nullptr;
    RecordingSaveData* m_saveData = nullptr;
    RecordingServer* m_serverA = nullptr;
    RecordingServer* m_serverB = nullptr;
    RecordingSettingsSource* m_settings = nullptr;
    Loading::LoadingInterface* m_loading = nullptr;
    std::vector<engine::Ref<engine::GameObject>> m_sceneObjects;

private:
    ZRCore::Subscription m_loggedTurns;
    ZRCore::Subscription Note(ZRCore::Event<bool>& event, const std::string& what) {
        // The label is captured by value: the parameter may refer to a temporary string that is
        // gone once Note() returns.
        return event.Subscribe([this, what](bool paused) { m_journal.Add(what + " " + PauseWord(paused)); });
    }
    ZRCore::Subscription Note(ZRCore::Event<>& event, const std::string& what) {
        return event.Subscribe([this, what] { m_journal.Add(what); });
    }

    // Filled while the fixture is constructed, ahead of SetUp() and of any launch, so no event can
    // be missed. The journal is declared earlier and so already exists when the handlers capture
    // this.
    std::vector<ZRCore::Subscription> m_subscriptions = [this] {
        std::vector<ZRCore::Subscription> subscriptions;
        subscriptions.push_back(Note(CoreEvents::highPriorityOnApplicationPause(), "high priority"));
        subscriptions.push_back(Note(CoreEvents::lowPriorityOnApplicationPause(), "low priority"));
        subscriptions.push_back(Note(CoreEvents::highPriorityOnApplicationQuit(), "high priority quit"));
        subscriptions.push_back(Note(CoreEvents::lowPriorityOnApplicationQuit(), "low priority quit"));
        subscriptions.push_back(
            CoreEvents::OnIDFACompleted().Subscribe([this] { m_journal.AddInStep("tracking permission completed"); }));
        // A handler may throw through FailAt(). The exception then passes out of the event into
        // the step that raised it, which is how the failure tests break the end of the late step.
        subscriptions.push_back(
            CoreEvents::OnSdkInitialised().Subscribe([this] { m_journal.AddInStep("sdk initialised"); }));
        return subscriptions;
    }();
};

TEST_F(BootstrapTest, LaunchRunsItsStepsInOrderAndTheLateStepContinuesTheRecord) {
    Boot();

    EXPECT_EQ(Recorded(), LAUNCH_NAMES);
    EXPECT_THAT(m_journal.Entries(),
                ElementsAre("server A registers buckets in core", "server B registers buckets in core",
                            "game registers buckets in core", "tracking permission completed in appDelegateLoudspeaker",
                            "server A initialised in serverSystems", "server B initialised in serverSystems",
                            "settings source initialised in serverSystems"));
    EXPECT_NE(Umbrella::Core(), nullptr);
    EXPECT_NE(Umbrella::Loading(), nullptr);
    EXPECT_NE(Umbrella::GameSettings(), nullptr);
    EXPECT_NE(Umbrella::GameCore(), nullptr);
    EXPECT_NE(Umbrella::Localisation(), nullptr);
    // Ads and haptics belong to the late step, so straight after the launch the facade has to
    // answer null for them.
    EXPECT_EQ(Umbrella::Ads(), nullptr);
    EXPECT_EQ(Umbrella::Haptics(), nullptr);
    // Of two components marked as the main server, the first is the one.
    EXPECT_EQ(Umbrella::Core()->GetBackendName(), "A");

    // Without this the entries of the launch would stand in front of those of the late step.
    m_journal.Clear();
    RunToLateStep();

    EXPECT_EQ(Recorded(), Joined(LAUNCH_NAMES, LATE_NAMES));
    // The scene objects are named with haptics because it is the last name recorded, not because
    // they have to do with it. They are enabled in list order, and initialisation is announced
    // after them.
    EXPECT_THAT(m_journal.Entries(),
                ElementsAre("first enabled in haptics", "second enabled in haptics", "sdk initialised in haptics"));
    EXPECT_NE(Umbrella::Ads(), nullptr);
    EXPECT_NE(Umbrella::Haptics(), nullptr);
    EXPECT_NE(engine::GameObject::Find("AdsManager"), nullptr);
    // One success event for the start-up queue and one for the late step. Their order is left
    // open, and the reports are empty because nothing failed.
    EXPECT_THAT(m_sent,
                UnorderedElementsAre(SentEvent{true, "events_queue", ""}, SentEvent{true, "after_loading", ""}));
}

// The attribution step: with a development key the SDK is initialised, the start-up queue starts
// it, and once it has answered the pauses reach its event rules; without one it is never asked.
TEST_F(BootstrapTest, TheAttributionSdkStartsThroughTheStartUpQueueOnlyWithADevelopmentKey) {
    using vendors::attribution::AttributionSdk;
    // The round without a key comes first, so that counts carried over into the second round still
    // match the expected values.
    for (const bool withKey : {false, true}) {
        SCOPED_TRACE(withKey ? "with a key" : "without a key");
        // Set before the launch, since the attribution step decides during it whether to
        // initialise the SDK.
        ZRAttribution::Attribution::AppsFlyerProvider::SetDevKey(
            withKey ? std::optional<std::string>("k3yOfTwentyTwoCharsAB1") : std::nullopt);
        Bootstrap& bootstrap = Boot();
        RunToLateStep();
        EXPECT_EQ(AttributionSdk::Calls("InitSDK").size(), withKey ? 1u : 0u);
        EXPECT_EQ(AttributionSdk::Calls("StartSDK").size(), withKey ? 1u : 0u);
        // The log spans both rounds: the first writes the line and the second has to add none, so
        // the count is 1 each time.
        EXPECT_EQ(m_sdkLog.Count("no development key"), 1);
        engine::Engine::SetFocus(false);
        engine::Engine::SetFocus(true);
        EXPECT_EQ(m_sdkLog.Count("Pause observed - Resetting non idle gameplay timer"), withKey ? 1 : 0);
        engine::Object::Destroy(bootstrap.gameObject());
        // Destruction takes effect with the frame. Without it, the next Boot() would meet a live
        // Bootstrap and its component would destroy itself instead of launching.
        RunFrames(1);
    }
}

TEST_F(BootstrapTest, ASecondStartUpComponentDestroysItsObjectAndCreatesNothing) {
    Bootstrap& first = Boot();
    m_journal.Clear();
    engine::GameObject* copy = engine::GameObject::Create("Bootstrap copy");
    // Wakes with no interfaces configured, so it has to notice the existing instance before it
    // touches any of them.
    copy->AddComponent<Bootstrap>();
    RunFrames(1);

    EXPECT_EQ(Bootstrap::Instance(), &first);
    EXPECT_EQ(engine::GameObject::Find("Bootstrap copy"), nullptr);
    // A launch begun by the copy would have added names or replaced the record, so the unchanged
    // list shows that no step ran again.
    EXPECT_EQ(Recorded(), LAUNCH_NAMES);
    EXPECT_TRUE(m_journal.Entries().empty());
}

// The facade forwards to the services of the launch that made them: once that launch is gone it
// hands out nothing, and a second launch in the same process is reached through it.
TEST_F(BootstrapTest, ASecondLaunchAfterTheFirstIsGoneIsReachedThroughTheFacade) {
    Bootstrap& first = Boot();
    RunToLateStep();
    ASSERT_NE(Umbrella::Core(), nullptr);
    // Copied out now, because the service that gives it disappears together with the first launch.
    const std::optional<std::string> installId = Umbrella::Core()->GetInstallID();
    ASSERT_TRUE(installId);
    engine::Object::Destroy(first.gameObject());
    RunFrames(1);
    EXPECT_EQ(Umbrella::Core(), nullptr);

    // The servers, settings source and loading component sit on objects of their own, so they
    // survive the first launch and serve the second.
    Boot();
    RunToLateStep();
    ASSERT_NE(Umbrella::Core(), nullptr);
    // The identifier belongs to the install, not to a launch, so it has to be found again in what
    // was stored and not be drawn anew.
    EXPECT_EQ(Umbrella::Core()->GetInstallID(), installId);
}

// One way of driving the engine, with the complete list of turns it has to cause.
struct FanOutCase {
    const char* name;
    std::function<void()> act;
    std::vector<std::string> turns;
};

void PrintTo(const FanOutCase& fanOut, std::ostream* out) { *out << fanOut.name; }

// Attribution, ads, consent, the social SDK and the remote-configuration vendor's manager have
// their turns between these too, with nothing to note here on an offline device without ads.
const std::vector<std::string> PAUSE_TURNS{
    "analytics suspension begins", "high priority pause", "usage statistics", "progress",       "analytics",
    "save",                        "market pause",        "settings source pause",              "request queue",
    "server A pause",              "server B pause",      "low priority pause"};
// Nothing is written on focus gain; the level's progress resumes only after a pause.
std::vector<std::string> ResumeTurns(bool afterAPause) {
    std::vector<std::string> turns{"analytics suspension ends", "high priority resume", "usage statistics"};
    // Its place matters as much as its presence: progress comes after usage statistics and before
    // analytics, as in the pause.
    if (afterAPause) turns.emplace_back("progress");
    for (const char* turn : {"analytics", "market resume", "settings source resume", "request queue", "server A resume",
                             "server B resume", "low priority resume"})
        turns.emplace_back(turn);
    return turns;
}
// The quit runs no pause handler, paused or not.
const std::vector<std::string> QUIT_TURNS{"analytics suspension begins", "high priority quit", "analytics",
                                          "save",                        "request queue",      "server A quit",
                                          "server B quit",               "low priority quit"};

class BootstrapFanOutTest : public BootstrapTest, public testing::WithParamInterface<FanOutCase> {};

TEST_P(BootstrapFanOutTest, ServicesAreToldInTheirOrder) {
    auto* provider = Create<RecordingAnalyticsProvider>("AnalyticsProvider", m_journal);
    auto* market = Create<RecordingMarket>("Market", m_journal);
    auto* marketInterface = Create<ZRGameCore::MarketInterface>("MarketInterface");
    // Linked before Boot(), so the launch finds the market when it reads the interface.
    marketInterface->SetMarketServer(market);
    Boot([&](Bootstrap& bootstrap) {
        // Replaces the default of having no provider, so that the start and end of suspension can
        // be noted.
        bootstrap.SetAnalyticsProvider(provider);
        bootstrap.SetMarketInterface(marketInterface);
    });
    // The fan-out is tested on a complete set of services, including those that the late step
    // creates.
    RunToLateStep();
    // A level is being played, so that its progress has a pause to note.
    Umbrella::GameCore()->ProgressManager()->StartStage(0, 0, std::nullopt);
    // Clearing and then watching leaves nothing but the turns caused by the action below.
    m_journal.Clear();
    WatchLoggedTurns();

    GetParam().act();

    // An exact match in order: a missing turn, a repeated one or a swap of two neighbours fails
    // the test.
    EXPECT_THAT(m_journal.Entries(), ElementsAreArray(GetParam().turns));
}

// Losing and regaining focus gives 12 pause turns and then 11 resume turns, including progress.
// Gaining focus with no pause before it gives 10, since there is no progress to resume.
INSTANTIATE_TEST_SUITE_P(FocusAndQuit, BootstrapFanOutTest,
                         testing::Values(FanOutCase{"FocusLossThenGain",
                                                    [] {
                                                        engine::Engine::SetFocus(false);
                                                        engine::Engine::SetFocus(true);
                                                    },
                                                    Joined(PAUSE_TURNS, ResumeTurns(true))},
                                         FanOutCase{"FocusGainWithoutAPause", [] { engine::Engine::SetFocus(true); },
                                                    ResumeTurns(false)},
                                         FanOutCase{"Quit", [] { engine::Engine::Stop(); }, QUIT_TURNS},
                                         FanOutCase{"QuitWhilePaused",
                                                    [] {
                                                        engine::Engine::SetFocus(false);
                                                        // The pause does not shorten the quit: 12 turns are
                                                        // followed by the full 8, so analytics is told twice
                                                        // that suspension begins.
                                                        engine::Engine::Stop();
                                                    },
                                                    Joined(PAUSE_TURNS, QUIT_TURNS)}),
                         [](const testing::TestParamInfo<FanOutCase>& info) { return std::string(info.param.name); });

TEST_F(BootstrapTest, WithoutServerComponentsThereIsNoMainServerAndTheFanOutsSkipThem) {
    Boot([](Bootstrap& bootstrap) { bootstrap.SetServerInterfaces({}); });
    m_journal.Clear();
    WatchLoggedTurns();
    // The late step has not run, so this pause also has to cope with ads and haptics that do not
    // exist yet.
    engine::Engine::SetFocus(false);

    // The core answers with an empty name when there is no main server, so callers need no check
    // of their own.
    EXPECT_EQ(Umbrella::Core()->GetBackendName(), "");
    // Progress is absent because no stage was started, and the market and the suspension entries
    // because neither component was configured.
    EXPECT_THAT(m_journal.Entries(), ElementsAre("high priority pause", "usage statistics", "analytics", "save",
                                                 "settings source pause", "request queue", "low priority pause"));
}

// The quit's analytics flush closes the open events, which an offline device keeps in its store:
// the buckets are saved after it, so the next start finds them there.
TEST_F(BootstrapTest, TheEventsAnOfflineQuitClosesAreStoredForTheNextStart) {
    // A provider that stores its events, unlike the recording one, so that what the quit leaves
    // behind can be read back.
    auto* provider = Create<ZRAnalytics::Analytics::RedshiftAnalyticsProvider>("AnalyticsProvider");
    Boot([provider](Bootstrap& bootstrap) { bootstrap.SetAnalyticsProvider(provider); });
    RunToLateStep();
    // The event is left open: nothing in this test closes it, so it can reach the store just by
    // way of the quit.
    Umbrella::Analytics()->AddEvent(std::make_unique<ZRAnalytics::Analytics::PlayerPopupSchema>("PopUpRating"));

    engine::Engine::Stop();
    // Closing and reopening makes the check read the file, as the next start would, and not what
    // is still held in memory.
    engine::PlayerPrefs::Close();
    engine::PlayerPrefs::Open(m_folder.Path() / "prefs.db");

    std::vector<std::string> popups;
    for (const nlohmann::json& event : zrtest::StoredAnalyticsEvents())
        if (event.at("event_info_type") == "player_popup") popups.push_back(event.at("app_action_type"));
    // Exactly one: the event must be neither lost nor stored twice, once by the flush and once by
    // the save.
    EXPECT_THAT(popups, ElementsAre("PopUpRating"));
}

struct BankCase {
    const char* bankType;
    bool madeLocalBank;
    std::vector<std::string> logged;
};

void PrintTo(const BankCase& bank, std::ostream* out) { *out << '"' << bank.bankType << '"'; }

// Logged whenever the launch ends up without a bank, whether no type was named or the named one is
// unknown.
constexpr const char* NO_BANK =
    "DEFAULT ERROR :: m_marketInterface.GetServerBank() = null, please make sure you have a bank system setup in "
    "your server submodule.";

class BootstrapBankTest : public BootstrapTest, public testing::WithParamInterface<BankCase> {};

TEST_P(BootstrapBankTest, TheBankIsTheKindTheBootConfigurationNames) {
    auto* gameCore = Create<ZRGameCore::Interface::GameCoreInterface>("GameCore");
    // Set before Boot(), because the bank is created from this name during the launch.
    gameCore->SetBankType(GetParam().bankType);
    Boot([gameCore](Bootstrap& bootstrap) { bootstrap.SetGameCoreInterface(gameCore); });

    // Bank() gives an object even when no bank was made, and it is BaseBank() that is null then.
    auto* bank = Umbrella::GameCore()->Bank()->BaseBank();
    EXPECT_EQ(dynamic_cast<ZRGameCore::Bank::LocalBank*>(bank) != nullptr, GetParam().madeLocalBank);
    // Together with the check above this shows that an unknown name gives no bank at all, and not
    // some other kind in its place.
    EXPECT_EQ(bank != nullptr, GetParam().madeLocalBank);
    // The log also holds lines from the other services, so the ones about banks are picked out, in
    // the order they were written.
    std::vector<std::string> bankLines;
    for (const std::string& line : m_sdkLog.Lines())
        if (line.find("bank") != std::string::npos || line.find("Bank") != std::string::npos) bankLines.push_back(line);
    EXPECT_EQ(bankLines, GetParam().logged);
    // Start-up goes on without a bank.
    EXPECT_EQ(Recorded(), LAUNCH_NAMES);
}

// An unknown name gives two lines, the rejected type and then the missing bank, while an empty
// name gives the second one alone.
INSTANTIATE_TEST_SUITE_P(BankTypes, BootstrapBankTest,
                         testing::Values(BankCase{"", false, {NO_BANK}},
                                         BankCase{"ZRGameCore.Bank.LocalBank",
                                                  true,
                                                  {"GAME_CORE MESSAGE :: Creating bank: ZRGameCore.Bank.LocalBank"}},
                                         BankCase{"ZRGameCore.Bank.GoldBank",
                                                  false,
                                                  {"DEFAULT ERROR :: Invalid bank type: ZRGameCore.Bank.GoldBank",
                                                   NO_BANK}}));

// Which entry throws, and what the launch then has to tell about it: the phase as context, and the
// report of finished systems and the failed one.
struct FailureCase {
    const char* name;
    const char* failingEntry;
    std::string context;
    std::string report;
    // Entries in core or appDelegateLoudspeaker fail before analytics is reached, so there is
    // nothing yet to send the event through.
    bool eventSent;  // only once the analytics part exists
};

void PrintTo(const FailureCase& failure, std::ostream* out) { *out << failure.name; }

class BootstrapFailureTest : public BootstrapTest, public testing::WithParamInterface<FailureCase> {};

TEST_P(BootstrapFailureTest, AFailedStepIsLoggedRecordedReportedAndThrownOn) {
    const FailureCase& failure = GetParam();
    // Set before Boot(), since three of the four cases fail inside it.
    m_journal.FailAt(failure.failingEntry);
    std::vector<std::string> failedContexts;
    // Subscribed ahead of the launch, which raises the event. The context is copied into a string,
    // as a view does not own its text.
    const ZRCore::Subscription failed = Bootstrap::InitialisationFailed().Subscribe(
        [&failedContexts](std::string_view context, const std::exception&) { failedContexts.emplace_back(context); });

    Boot();
    // Needed for the case that fails in the late step. For the others it shows that no late step
    // follows and reports a second failure.
    RunToLateStep();

    EXPECT_TRUE(m_sdkLog.Contains("DEFAULT ERROR :: Bootstrap initialisation failed with exception: " +
                                  std::string(failure.failingEntry) + " failed"));
    EXPECT_EQ(vendors::remoteconfig::CrashReporter::CustomKeys()["exception_type"], "bootstrap_initialisation");
    EXPECT_THAT(failedContexts, ElementsAre(failure.context));
    // The last recorded name counts as failed and those before it as initialised. With NTPTime,
    // debugger and core recorded, the report lists the first two and names core as the failure.
    EXPECT_EQ(Bootstrap::Instance()->InitAnalyticsUtils()->GetInitialisedSystems(), failure.report);
    const std::vector<SentEvent> expected{{false, failure.context, failure.report}};
    if (failure.eventSent) {
        // Looks for the failure among the events instead of comparing the whole list, as events
        // for parts that succeeded, such as the start-up queue, may be there too.
        EXPECT_THAT(m_sent, testing::Contains(expected.front()));
    } else {
        EXPECT_TRUE(m_sent.empty());
    }
    // The engine reports the exception thrown on at the component's boundary.
    EXPECT_TRUE(m_log.Contains(std::string(failure.failingEntry) + " failed"));
}

// The cases fail at different depths. Server breaks in the tenth step, so nine names count as
// initialised. LateStep breaks after the last of the 18 names was recorded, which leaves 17
// initialised and haptics as the failure.
INSTANTIATE_TEST_SUITE_P(
    Steps, BootstrapFailureTest,
    testing::Values(
        FailureCase{"GameBuckets", "game registers buckets in core", "before_loading",
                    "sdks_initialised : [NTPTime, debugger ],sdk_failed : [core]", false},
        // The sub-steps after the app-lifecycle bridge record no name of their own.
        FailureCase{"TrackingPermission", "tracking permission completed in appDelegateLoudspeaker", "before_loading",
                    "sdks_initialised : [NTPTime, debugger, core ],sdk_failed : [appDelegateLoudspeaker]", false},
        FailureCase{"Server", "server B initialised in serverSystems", "before_loading",
                    "sdks_initialised : [NTPTime, debugger, core, appDelegateLoudspeaker, analytics, attribution, "
                    "firebase, loadingSystem, gdpr ],sdk_failed : [serverSystems]",
                    true},
        FailureCase{"LateStep", "sdk initialised in haptics", "after_loading",
                    "sdks_initialised : [NTPTime, debugger, core, appDelegateLoudspeaker, analytics, attribution, "
                    "firebase, loadingSystem, gdpr, serverSystems, gameCore, localisation, adsManager, huq, facebook, "
                    "rating, audio ],sdk_failed : [haptics]",
                    true}),
    [](const testing::TestParamInfo<FailureCase>& info) { return std::string(info.param.name); });

TEST_F(BootstrapTest, AFailureBeforeLoadingStartsNoLoading) {
    // Fails after loadingSystem, so the loading manager exists and can be asked, but before
    // gameCore and localisation.
    m_journal.FailAt("server B initialised in serverSystems");
    Boot();
    RunToLateStep();

    // Neither the steps after the failed one nor the late step ran.
    EXPECT_EQ(Umbrella::GameCore(), nullptr);
    EXPECT_EQ(Umbrella::Localisation(), nullptr);
    EXPECT_EQ(Umbrella::Ads(), nullptr);
    // False even though the maximum loading time has passed twice over, so loading was not started
    // and the time limit did not end it.
    EXPECT_FALSE(Umbrella::Loading()->IsLoaded());
}

}  // namespace
}  // namespace ZRCore
