// The vendor's manager: the services' start-up check, the crash-report keys and what reaches the
// crash reporter's log before and after the services have started.

#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Exceptions.h"
#include "platform/engine/Screen.h"
#include "platform/vendors/remoteconfig/App.h"
#include "platform/vendors/remoteconfig/CrashReporter.h"
#include "sdk/base/Debugging/Debugger.h"
#include "sdk/base/Debugging/SharedSystems.h"
#include "sdk/base/Utils/ActionsDispatcher.h"
#include "sdk/core/SaveData/BucketDevice.h"
#include "sdk/core/SaveData/SaveDataManager.h"
#include "sdk/core/Umbrella.h"
#include "sdk/economy/Events/GameCoreEvents.h"
#include "sdk/economy/Progress/ProgressManager.h"
#include "sdk/settings/FirebaseManager.h"
#include "tests/sdk/core/SaveData/SaveDataFixture.h"

namespace ZRFirebase {
namespace {

using vendors::remoteconfig::CrashReporter;
using vendors::remoteconfig::CustomKeyWrite;
using ZRCore::Debugging::Debugger;

// On a real preferences file, so that the device bucket keeps the vendor id.
class FirebaseManagerTest : public zrtest::SaveDataFixture {
protected:
    // The hook goes in ahead of the fixture's own SetUp, so that an engine start in there already
    // finds it.
    void SetUp() override {
        engine::Engine::AddStartupHook(&ZRCore::Utils::ActionsDispatcher::Initialize);
        SaveDataFixture::SetUp();
        m_saveData.Initialise(nullptr, {}, nullptr);
        // Save data is the one part handed over; the other ten are null. The tests lean on that:
        // the waterfall key is expected as the text "null", for instance.
        ZRCore::Umbrella::InitialiseCoreUmbrella(nullptr, &m_saveData, nullptr, nullptr, nullptr, nullptr, nullptr,
                                                 nullptr, nullptr, nullptr, nullptr);
        // Keeps a gap of two frames in which the manager exists but has not started.
        // RunUntilChecked runs five frames, so a delay raised to that size would make the tests
        // look too early.
        vendors::remoteconfig::App::SetCheckDelayFrames(2);
    }

    // Frames until the services' check has answered and its continuation has run.
    static void RunUntilChecked() { RunFrames(5); }

    // Gives the keys in the order they were written, repeats included, so a key that is refreshed
    // shows up once per write.
    [[nodiscard]] static std::vector<std::string> KeysWritten() {
        std::vector<std::string> keys;
        for (const CustomKeyWrite& write : CrashReporter::KeyWrites()) keys.push_back(write.key);
        return keys;
    }

    // Tells two situations apart: nullopt means the key was written without a value, while a key
    // that was never written makes at() throw and fails the test.
    [[nodiscard]] static std::optional<std::string> Key(std::string_view key) {
        return CrashReporter::CustomKeys().at(std::string(key));
    }

    // The umbrella is given this object's address, so it has to live as long as the test does.
    ZRCore::SaveData::SaveDataManager m_saveData;
    // One entry per answer of the start-up check, true or false. It is declared before the
    // subscription whose callback fills it, so it is destroyed after it.
    std::vector<bool> m_started;
    ZRCore::Subscription m_initialised =
        FirebaseManager::OnFirebaseInitialisedEvent().Subscribe([this](bool ok) { m_started.push_back(ok); });
};

// With a progress manager in place the level and stage keys read "0"; without one they have no
// value, as the next test shows.
TEST_F(FirebaseManagerTest, CrashReportingStartsWithEveryKeyInOrder) {
    ZRGameCore::Progress::ProgressManager progress;
    ZRCore::Umbrella::InitialiseGameCoreUmbrella(&progress, nullptr);
    FirebaseManager manager;
    EXPECT_EQ(engine::Application::targetFrameRate(), engine::Screen::currentRefreshRate());
    manager.DoOnApplicationPause(false);  // before the start: stored, nothing written
    EXPECT_TRUE(CrashReporter::KeyWrites().empty());

    RunUntilChecked();
    EXPECT_EQ(m_started, std::vector<bool>{true});
    EXPECT_TRUE(FirebaseManager::IsInitialized());
    EXPECT_TRUE(CrashReporter::IsCollectionEnabled());
    const std::vector<std::string> keys = KeysWritten();
    // Stops here when there are too few writes, since the range taken below would otherwise run
    // past the end. More than nine are fine, because the time key may already have been written
    // again.
    ASSERT_GE(keys.size(), 9u);
    EXPECT_EQ(std::vector<std::string>(keys.begin(), keys.begin() + 9),
              (std::vector<std::string>{"time_since_start_up", "current_ad_type", "app_in_background", "device_id",
                                        "app_session_id", "game_session_id", "level", "stage", "waterfall_status"}));
    EXPECT_EQ(Key(FirebaseManager::CURRENT_AD_TYPE), "None");
    EXPECT_EQ(Key(FirebaseManager::APP_IN_BACKGROUND), "False");
    EXPECT_EQ(Key(FirebaseManager::LEVEL), "0");
    EXPECT_EQ(Key(FirebaseManager::STAGE), "0");
    EXPECT_EQ(Key(FirebaseManager::WATERFALL_STATUS), "null");  // no ads part
    // The key is among the nine written above but holds no value, unlike the waterfall key, whose
    // value is the four letters "null".
    EXPECT_EQ(Key(FirebaseManager::APP_SESSION_ID), std::nullopt);
    EXPECT_EQ(Key(FirebaseManager::DEVICE_ID), ZRCore::SaveData::BucketDevice::VendorId());
    EXPECT_FALSE(Logged("ERROR"));

    // The time key keeps being written, once a second of real time: each write holds the real time
    // it was written at, one second (to within a frame) after the one before.
    const std::size_t before = CrashReporter::KeyWrites().size();
    // Long enough for three writes wherever the second began: at 60 frames a second the latest
    // they can fall is about 1.02, 2.03 and 3.05 seconds in.
    RunFor(3.5f);
    std::vector<float> times;
    const auto& writes = CrashReporter::KeyWrites();
    // Skips the writes made during the start, and picks the time key out of whatever else was
    // written meanwhile.
    for (std::size_t i = before; i < writes.size(); ++i)
        if (writes[i].key == FirebaseManager::TIME_SINCE_STARTUP) times.push_back(std::stof(writes[i].value.value()));
    ASSERT_GE(times.size(), 3u);
    // Starts at 1 because each time is compared with the one before it. The allowed gap runs from
    // 0.9999 to about 1.0168 seconds: one second plus one frame, with 0.0001 either way for
    // rounding in the text and the floats.
    for (std::size_t i = 1; i < times.size(); ++i) {
        EXPECT_GE(times[i] - times[i - 1], 1.0f - 1e-4f) << "write " << i;
        EXPECT_LE(times[i] - times[i - 1], 1.0f + 1.0f / 60.0f + 1e-4f) << "write " << i;
    }
}

// No frame is run between a call and its check, so each change has to be written during the call
// itself.
TEST_F(FirebaseManagerTest, PauseAndAdStateRefreshTheKeys) {
    FirebaseManager manager;
    RunUntilChecked();
    EXPECT_EQ(Key(FirebaseManager::LEVEL), std::nullopt);  // no game-core part

    manager.DoOnApplicationPause(true);
    EXPECT_EQ(Key(FirebaseManager::APP_IN_BACKGROUND), "True");
    manager.DoOnApplicationPause(false);
    EXPECT_EQ(Key(FirebaseManager::APP_IN_BACKGROUND), "False");
    manager.SetAdStatus("Reward");
    EXPECT_EQ(Key(FirebaseManager::CURRENT_AD_TYPE), "Reward");
}

// Covers three ways in: the debugger's warnings, the exceptions and a game event. What comes
// before the start is dropped, not held back and sent later, since the lists at the end are
// compared whole.
TEST_F(FirebaseManagerTest, OnlyWhatIsLoggedAfterTheStartReachesTheCrashReporter) {
    FirebaseManager manager;
    Debugger::Warning("too early", SharedSystems::ADS);
    FirebaseManager::LogException(ZRCore::InvalidOperationException("too early"));
    RunUntilChecked();

    Debugger::Warning("in time", SharedSystems::ADS);
    FirebaseManager::LogException(ZRCore::InvalidOperationException("in time"));
    // No game-core part is set in this test, and the text then names level -1.
    ZRGameCore::Events::GameCoreEvents::LevelCompleted().Invoke();

    EXPECT_EQ(CrashReporter::Logs(), (std::vector<std::string>{"ADS WARNING :: in time", "User completed level -1"}));
    ASSERT_EQ(CrashReporter::Exceptions().size(), 1u);
    EXPECT_EQ(CrashReporter::Exceptions().front().message, "in time");
}

TEST_F(FirebaseManagerTest, AFailedCheckStartsNothing) {
    // Has to be set before the frames run, as the check reports this status when it answers.
    vendors::remoteconfig::App::SetDependencyStatus(vendors::remoteconfig::DependencyStatus::ServicesMissing);
    FirebaseManager manager;
    RunUntilChecked();

    // A failed check still raises the event, with false, so a listener waiting for an answer gets
    // one.
    EXPECT_EQ(m_started, std::vector<bool>{false});
    EXPECT_FALSE(FirebaseManager::IsInitialized());
    EXPECT_TRUE(Logged("DEFAULT ERROR :: Could not resolve all Firebase dependencies: ServicesMissing"));
    // After a failure the pause and log calls must still be accepted, and must leave no trace in
    // the reporter.
    manager.DoOnApplicationPause(true);
    Debugger::Log("dropped", SharedSystems::CORE);
    EXPECT_FALSE(CrashReporter::IsCollectionEnabled());
    EXPECT_TRUE(CrashReporter::KeyWrites().empty());
    EXPECT_TRUE(CrashReporter::Logs().empty());
}

TEST_F(FirebaseManagerTest, ALaunchAfterwardsLogsNothingBeforeItsOwnCheckHasPassed) {
    {
        // The inner scope destroys the first manager before the engine is stopped.
        FirebaseManager first;
        RunUntilChecked();
        ASSERT_TRUE(FirebaseManager::IsInitialized());
    }
    // A second launch in the same process.
    engine::Engine::Stop();
    engine::Engine::Start();
    FirebaseManager second;
    // The flag is read through the class, not the object, so this shows that the first launch's
    // true does not carry over.
    EXPECT_FALSE(FirebaseManager::IsInitialized());
    // Compared as a count, since lines from the first launch may still be in the list.
    const std::size_t logged = CrashReporter::Logs().size();
    Debugger::Warning("too early", SharedSystems::ADS);
    EXPECT_EQ(CrashReporter::Logs().size(), logged);

    RunUntilChecked();
    EXPECT_TRUE(FirebaseManager::IsInitialized());
    // The subscription belongs to the fixture, so it hears both launches: one true from each.
    EXPECT_EQ(m_started, (std::vector<bool>{true, true}));
}

}  // namespace
}  // namespace ZRFirebase
