/*
 * Sends Android broadcasts by method name and checks that the loudspeaker component turns them
 * into SDK events and log lines. Nothing passes until the game side calls SetReadyForMessages, and
 * a restart of the engine closes that gate again. After the gate opens, a test sends a broadcast,
 * runs a frame so that it can arrive, and then looks at the subscribers and the captured log. One
 * parameterised test takes each listed method through this path, for events with and without a
 * text argument.
 */
#include <optional>
#include <ostream>
#include <string>
#include <variant>
#include <vector>

#include <gtest/gtest.h>

#include "platform/android/Broadcast.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Overloaded.h"
#include "sdk/base/Debugging/Debugger.h"
#include "sdk/base/Debugging/SharedSystems.h"
#include "sdk/services/Device/AppDelegateLoudspeaker.h"
#include "tests/support/EngineTest.h"
#include "tests/support/SdkLogCapture.h"

namespace ZRCore::Utils {
namespace {

using platform::android::Broadcast;
using Speaker = AppDelegateLoudspeaker;

class AppDelegateLoudspeakerTest : public zrtest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Debugging::Debugger::Init(SharedSystems::NAMES);
        // Made after the engine and the logger are up, since the component lives on a game object
        // and writes to the SDK log.
        m_speaker = engine::GameObject::Create("AppDelegateLoudspeaker")->AddComponent<AppDelegateLoudspeaker>();
    }

    zrtest::SdkLogCapture m_sdkLog;
    // Points to the component on its game object; the tests never delete it.
    AppDelegateLoudspeaker* m_speaker = nullptr;
};

TEST_F(AppDelegateLoudspeakerTest, NothingIsBroadcastUntilTheGameSideIsReady) {
    int ready = 0;
    int warnings = 0;
    // Both subscriptions are declared after the counters their callbacks refer to, so they go out
    // of scope first.
    const Subscription onReady = Speaker::ApplicationReadyToRecieveMessages().Subscribe([&ready] { ++ready; });
    const Subscription onWarning = Speaker::ReceivedMemoryWarning().Subscribe([&warnings] { ++warnings; });
    const std::string_view memoryWarning = "_BroadcastUIApplicationDidReceiveMemoryWarningNotification";

    // A broadcast sent too early is refused, not queued. The frame run here gives it a chance to
    // arrive, and the final count of 1 rather than 2 shows that it is not delivered later either.
    EXPECT_FALSE(Broadcast::Send(memoryWarning));
    RunFrames(1);
    EXPECT_EQ(warnings, 0);

    // The ready event is raised inside this call: the count is checked before another frame runs.
    m_speaker->SetReadyForMessages();
    EXPECT_EQ(ready, 1);
    EXPECT_TRUE(Broadcast::Send(memoryWarning));
    RunFrames(1);
    EXPECT_EQ(warnings, 1);
}

TEST_F(AppDelegateLoudspeakerTest, ALaunchAfterwardsBroadcastsNothingUntilItsOwnGameSideIsReady) {
    m_speaker->SetReadyForMessages();
    // Without this check the test could pass merely because broadcasting had never been started.
    ASSERT_TRUE(Broadcast::IsStarted());

    // A second launch in the same process.
    engine::Engine::Stop();
    // From here on m_speaker is not used, as it was made in the first launch.
    engine::Engine::Start();
    EXPECT_FALSE(Broadcast::IsStarted());
    EXPECT_FALSE(Broadcast::Send("_BroadcastUIApplicationDidReceiveMemoryWarningNotification"));
}

using PlainEvent = ZRCore::Event<>& (*)();
using TextEvent = ZRCore::Event<const std::string&>& (*)();

// The two kinds of event have different signatures, so the variant holds a pointer to either
// accessor. Which alternative it holds also tells the test whether the argument must reach the
// subscriber and the log.
struct BroadcastCase {
    const char* method;
    std::variant<PlainEvent, TextEvent> event;
    const char* logPrefix;  // system and severity of the log line
};

// Gives GoogleTest a readable parameter; without it the struct would be printed as raw bytes.
void PrintTo(const BroadcastCase& broadcast, std::ostream* out) { *out << broadcast.method; }

class AppDelegateLoudspeakerBroadcastTest : public AppDelegateLoudspeakerTest,
                                            public testing::WithParamInterface<BroadcastCase> {};

TEST_P(AppDelegateLoudspeakerBroadcastTest, RaisesItsEventAndIsLogged) {
    // Gets one element per raise, so its size counts the raises. A plain event adds nullopt and a
    // text event adds its text, which keeps "no argument" apart from an empty one.
    std::vector<std::optional<std::string>> raised;  // the argument of a text event
    // Subscribes through whichever accessor the case holds. Both lambdas have to return the same
    // type, as std::visit demands.
    const Subscription subscription =
        std::visit(engine::Overloaded{
                       [&raised](PlainEvent event) { return event().Subscribe([&raised] { raised.emplace_back(); }); },
                       [&raised](TextEvent event) {
                           return event().Subscribe([&raised](const std::string& text) { raised.emplace_back(text); });
                       }},
                   GetParam().event);
    m_speaker->SetReadyForMessages();

    // The argument is sent in every case, so plain events are also shown to drop it.
    ASSERT_TRUE(Broadcast::Send(GetParam().method, "the-argument"));
    RunFrames(1);

    const bool carriesText = std::holds_alternative<TextEvent>(GetParam().event);
    ASSERT_EQ(raised.size(), 1u);
    EXPECT_EQ(raised.front(), carriesText ? std::optional<std::string>("the-argument") : std::nullopt);
    // The count ties system, severity and source together, as in "OS_MESSAGES WARNING ::
    // AppDelegateLoudspeaker - ", and must be exactly one line per broadcast.
    EXPECT_EQ(m_sdkLog.Count(std::string(GetParam().logPrefix) + " :: AppDelegateLoudspeaker - "), 1);
    EXPECT_EQ(m_sdkLog.Contains("the-argument"), carriesText);
}

// A new broadcast needs a row with its method, its event and its log prefix. The test name is the
// method from its 24th character on, so "_BroadcastUIApplicationDidOpenURL" becomes "DidOpenURL";
// it has to stay unique and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Broadcasts, AppDelegateLoudspeakerBroadcastTest,
    testing::Values(BroadcastCase{"_BroadcastUIApplicationDidRegisterForRemoteNotificationsNotification",
                                  &Speaker::RegisteredForRemoteNotifications, "OS_MESSAGES MESSAGE"},
                    BroadcastCase{"_BroadcastUIApplicationDidFailToRegisterForRemoteNotificationsNotification",
                                  &Speaker::FailedToRegisterForRemoteNotifications, "OS_MESSAGES MESSAGE"},
                    BroadcastCase{"_BroadcastUIApplicationDidReceiveRemoteNotificationNotification",
                                  &Speaker::ReceivedRemoteNotification, "OS_MESSAGES MESSAGE"},
                    BroadcastCase{"_BroadcastUIApplicationDidReceiveLocalNotificationNotification",
                                  &Speaker::ReceivedLocalNotification, "OS_MESSAGES MESSAGE"},
                    BroadcastCase{"_BroadcastUIApplicationDidOpenURL", &Speaker::OpenURL, "OS_MESSAGES MESSAGE"},
                    BroadcastCase{"_BroadcastUIApplicationDidReceiveMemoryWarningNotification",
                                  &Speaker::ReceivedMemoryWarning, "OS_MESSAGES WARNING"},
                    BroadcastCase{"_BroadcastUIApplicationSignificantTimeChangeNotification",
                                  &Speaker::SignificantTimeChange, "OS_MESSAGES WARNING"},
                    BroadcastCase{"_BroadcastUIApplicationWillChangeStatusBarFrameNotification",
                                  &Speaker::WillChangeStatusBarFrame, "OS_MESSAGES MESSAGE"},
                    BroadcastCase{"_BroadcastUIApplicationWillChangeStatusBarOrientationNotification",
                                  &Speaker::WillChangeStatusBarOrientation, "OS_MESSAGES MESSAGE"},
                    BroadcastCase{"_BroadcastUIApplicationDidFinishLaunchingNotification",
                                  &Speaker::ApplicationDidFinishLaunching, "OS_MESSAGES MESSAGE"},
                    BroadcastCase{"_BroadcastUIApplicationDidBecomeActiveNotification",
                                  &Speaker::ApplicationDidBecomeActive, "OS_MESSAGES MESSAGE"},
                    BroadcastCase{"_BroadcastUIApplicationWillResignActiveNotification",
                                  &Speaker::ApplicationWillResignActive, "OS_MESSAGES MESSAGE"},
                    BroadcastCase{"_BroadcastUIApplicationWillTerminateNotification",
                                  &Speaker::ApplicationWillTerminate, "DEFAULT WARNING"}),
    [](const auto& info) {
        // "_BroadcastUIApplication" is common to every method.
        return std::string(info.param.method).substr(23);
    });

}  // namespace
}  // namespace ZRCore::Utils
