// The haptics manager over the Android backend: which pulses reach the device, the strengths of a
// burst, the timing of bursts and continuous buzzing, and the selection pulse of a control press.

#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "platform/android/Activity.h"
#include "platform/android/HapticFeedbackConstants.h"
#include "platform/android/View.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Transform.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/EventSystem.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "sdk/core/SaveData/BucketHaptic.h"
#include "sdk/core/Umbrella.h"
#include "sdk/services/Haptics/HapticsManager.h"
#include "tests/sdk/services/ServicesFixture.h"
#include "tests/support/AnalyticsEventLog.h"

namespace ZRHaptics::Haptics {
namespace {

using Type = HapticType;
using Dir = HapticIntensityDir;

// Fixture that watches a pulse at two places: the SDK log shows what was asked of the manager, and
// the Android player view records what reached the device. Comparing the two tells a suppressed
// pulse from one never requested. SetUp creates the manager but does not initialise it.
class HapticsManagerTest : public zrtest::ServicesFixture {
protected:
    void SetUp() override {
        ServicesFixture::SetUp();
        Publish();
        m_manager = engine::GameObject::Create("Haptics")->AddComponent<HapticsManager>();
    }
    // Kept out of SetUp so that a test can first set the device memory and the stored switch, or
    // leave the manager uninitialised as the NotInitialised row does.
    void Start() {
        m_manager->Initialise();
        ZRCore::Umbrella::InitialiseHapticsUmbrella(m_manager);
    }
    void UseDeviceMemory(int megabytes) {
        // Starts from the current profile, so only the memory size differs from what the other
        // tests run with.
        engine::DeviceProfile profile = engine::Application::profile();
        profile.m_systemMemorySize = megabytes;
        ASSERT_TRUE(engine::Application::ApplyProfile(profile));
    }

    // What the device was asked to perform in this test: the device keeps all it performed.
    [[nodiscard]] std::size_t DevicePulses() const { return AllDevicePulses() - m_pulsesBefore; }
    [[nodiscard]] static std::size_t AllDevicePulses() {
        return platform::android::View::playerViewOf(platform::android::Activity::current())
            .performedHapticFeedback()
            .size();
    }
    // The types of the pulses asked for, whether or not they reached the device.
    [[nodiscard]] std::vector<std::string> PulseTypes() const {
        // Must match the manager's log text. All that follows it up to the end of the line is
        // taken as the type name, and the list keeps the order of the log.
        constexpr std::string_view MARKER = "Trigger() type: ";
        std::vector<std::string> types;
        for (const std::string& line : m_sdkLog.Lines())
            if (const auto at = line.find(MARKER); at != std::string::npos)
                types.push_back(line.substr(at + MARKER.size()));
        return types;
    }

    HapticsManager* m_manager = nullptr;
    // Runs when the fixture is constructed, before SetUp, and googletest constructs a new fixture
    // for each test. With 7 pulses left from earlier tests and 9 now, DevicePulses gives 2.
    std::size_t m_pulsesBefore = AllDevicePulses();
};

// A pulse has to pass three gates: an initialised manager, enough memory and the switch. Each row
// that expects no pulse closes just one of them, so a failure points at that gate.
struct SwitchCase {
    const char* name;
    bool initialised;
    int memoryMb;
    std::optional<bool> storedSwitch;  // none: never set, which reads as on
    bool reachesDevice;
};

// Googletest finds this by argument-dependent lookup, so it has to stay in the namespace of
// SwitchCase. Failures then show the row's name instead of its raw bytes.
void PrintTo(const SwitchCase& row, std::ostream* out) { *out << row.name; }

class HapticsSwitchTest : public HapticsManagerTest, public testing::WithParamInterface<SwitchCase> {};

TEST_P(HapticsSwitchTest, APulseReachesTheDeviceOnlyWithABackendSupportAndTheSwitchOn) {
    const SwitchCase& row = GetParam();
    // Memory and switch are set before Start, so they are already in place if the manager reads
    // them while initialising.
    UseDeviceMemory(row.memoryMb);
    // An empty optional writes nothing, which leaves the store in its never-set state instead of
    // storing a default.
    if (row.storedSwitch) ZRCore::SaveData::BucketHaptic::SetHapticEnabled(*row.storedSwitch);
    if (row.initialised) Start();

    m_manager->Trigger(Type::HEAVY);

    EXPECT_EQ(PulseTypes(), std::vector<std::string>{"HEAVY"});  // always logged
    // Has to be an ASSERT: if an expected pulse is missing, going on would call back() on an empty
    // list.
    ASSERT_EQ(DevicePulses(), row.reachesDevice ? 1u : 0u);
    if (row.reachesDevice) {
        // A HEAVY pulse arrives as Android's LONG_PRESS feedback.
        EXPECT_EQ(platform::android::View::playerViewOf(platform::android::Activity::current())
                      .performedHapticFeedback()
                      .back(),
                  (platform::android::View::HapticFeedback{platform::android::HapticFeedbackConstants::LONG_PRESS, 0}));
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, HapticsSwitchTest,
                         testing::Values(SwitchCase{"NeverSetIsOn", true, 4096, std::nullopt, true},
                                         SwitchCase{"TurnedOff", true, 4096, false, false},
                                         SwitchCase{"TurnedOnAgain", true, 4096, true, true},
                                         SwitchCase{"AtTheMemoryLimit", true, 1024, std::nullopt, true},
                                         SwitchCase{"BelowTheMemoryLimit", true, 1023, std::nullopt, false},
                                         SwitchCase{"NotInitialised", false, 4096, std::nullopt, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(HapticsManagerTest, TheSwitchIsStoredAndReportedAsAnInteraction) {
    zrtest::AnalyticsEventLog analytics;
    Start();
    EXPECT_TRUE(m_manager->Enabled());

    m_manager->SetHapticsEnable(false);
    EXPECT_FALSE(m_manager->Enabled());
    EXPECT_FALSE(ZRCore::SaveData::BucketHaptic::HapticEnabled());
    m_manager->SetHapticsEnable(true);

    // The last digit is the new state. The log was opened before Start, so the exact list also
    // shows that neither initialising nor reading the switch reports an interaction.
    EXPECT_EQ(analytics.Interactions(), (std::vector<std::string>{"Haptics TOGGLED 0", "Haptics TOGGLED 1"}));
}

// One burst and the exact sequence of types it should ask for, in order.
struct BurstCase {
    const char* name;
    int count;
    Type type;
    Dir direction;
    std::vector<std::string> pulses;
};

void PrintTo(const BurstCase& row, std::ostream* out) { *out << row.name; }

class BurstStrengthTest : public HapticsManagerTest, public testing::WithParamInterface<BurstCase> {};

// The rows fit strengths counted as LIGHT 1, MEDIUM 2 and HEAVY 3, spread evenly from the given
// type to the end of the direction. MEDIUM ascending in three is 2, 2.5, 3, and 2.5 rounds to the
// even 2, hence MEDIUM, MEDIUM, HEAVY. LIGHT ascending in five is 1, 1.5, 2, 2.5, 3, where both
// halves round to 2 and give three MEDIUM pulses. Rounding halves up would break both rows.
TEST_P(BurstStrengthTest, StrengthsMoveTowardsTheEndOfTheDirectionWithHalvesToEven) {
    const BurstCase& row = GetParam();
    Start();
    m_manager->TriggerBurst(row.count, 0.05f, row.type, row.direction, false, nullptr);
    // The longest burst has five pulses 0.05 s apart, the last due at 0.2 s, so every row is
    // finished by now.
    RunFor(0.5f);
    EXPECT_EQ(PulseTypes(), row.pulses);
    EXPECT_EQ(DevicePulses(), row.pulses.size());
}

// SUCCESS lies outside the light to heavy scale and so is never graded. A burst of one pulse has
// no interval over which its strength could move, so it keeps its type even when descending.
INSTANTIATE_TEST_SUITE_P(
    Cases, BurstStrengthTest,
    testing::Values(
        BurstCase{"MediumAscending", 3, Type::MEDIUM, Dir::Ascending, {"MEDIUM", "MEDIUM", "HEAVY"}},
        BurstCase{"HeavyDescending", 3, Type::HEAVY, Dir::Descending, {"HEAVY", "MEDIUM", "LIGHT"}},
        BurstCase{
            "LightAscendingInFive", 5, Type::LIGHT, Dir::Ascending, {"LIGHT", "MEDIUM", "MEDIUM", "MEDIUM", "HEAVY"}},
        BurstCase{"UngradedTypeStays", 3, Type::SUCCESS, Dir::Ascending, {"SUCCESS", "SUCCESS", "SUCCESS"}},
        BurstCase{"FlatStays", 3, Type::LIGHT, Dir::Flat, {"LIGHT", "LIGHT", "LIGHT"}},
        BurstCase{"OnePulseStays", 1, Type::LIGHT, Dir::Descending, {"LIGHT"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(HapticsManagerTest, ABurstPulsesEachIntervalAndCompletesOneIntervalAfterTheLast) {
    Start();
    int completed = 0;
    m_manager->TriggerBurst(4, 0.2f, Type::LIGHT, false, [&completed] { ++completed; });

    // Sampled between the pulses due at 0, 0.2, 0.4 and 0.6 s.
    RunFor(0.1f);
    // The samples fall at 0.1, 0.3 and 0.5 s, and the loop leaves the clock at 0.7 s. Staying half
    // an interval away from each due time keeps frame rounding from changing the counts.
    for (const std::size_t expected : {1u, 2u, 3u}) {
        EXPECT_EQ(DevicePulses(), expected);
        RunFor(0.2f);
    }
    EXPECT_EQ(DevicePulses(), 4u);
    EXPECT_EQ(completed, 0);  // due at 0.8 s
    // Moves to 0.9 s, past the completion but with no fifth pulse.
    RunFor(0.2f);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(DevicePulses(), 4u);
}

TEST_F(HapticsManagerTest, StoppingTheNewestBurstLeavesAnOlderOneRunningAndSkipsItsCompletion) {
    Start();
    int olderCompleted = 0;
    int newerCompleted = 0;
    m_manager->TriggerBurst(3, 0.1f, Type::LIGHT, false, [&] { ++olderCompleted; });
    m_manager->TriggerBurst(3, 0.1f, Type::HEAVY, false, [&] { ++newerCompleted; });
    // No frame has run since the bursts were asked for, so the single HEAVY in the log below comes
    // from the TriggerBurst call itself: the first pulse is immediate, and the stop drops the
    // remaining two.
    m_manager->StopBurstHaptics();
    RunFor(0.5f);

    EXPECT_EQ(PulseTypes(), (std::vector<std::string>{"LIGHT", "HEAVY", "LIGHT", "LIGHT"}));
    EXPECT_EQ(olderCompleted, 1);
    EXPECT_EQ(newerCompleted, 0);
    EXPECT_TRUE(m_sdkLog.Contains("Stopping Burst Haptics"));
    // Cleared so that a message found afterwards can only come from the second stop.
    m_sdkLog.Clear();
    m_manager->StopBurstHaptics();  // nothing runs any more
    EXPECT_FALSE(m_sdkLog.Contains("Stopping Burst Haptics"));
}

TEST_F(HapticsManagerTest, ContinuousBuzzingComesInGroupsAndStopsAfterItsTotalDuration) {
    Start();
    int finished = 0;
    // The three times are the total duration, the length of a group and the pause between groups.
    m_manager->TriggerForDuration(Type::LIGHT, 1.0f, 0.25f, 0.5f, false, [&finished] { ++finished; });

    RunFor(0.45f);  // five pulses 0.06 s apart fill the first 0.25 s group
    EXPECT_EQ(DevicePulses(), 5u);
    RunFor(0.3f);  // the 0.5 s pause
    EXPECT_EQ(DevicePulses(), 5u);
    // The clock is now at 0.95 s, just before the end. The next check only asks that the second
    // group has begun, not how many of its pulses have played.
    RunFor(0.2f);  // the second group, cut short at 1 s
    const std::size_t atTheStop = DevicePulses();
    EXPECT_GT(atTheStop, 5u);
    EXPECT_EQ(finished, 0);

    // Crosses the 1 s total, where the timed stop ends the buzz and calls back.
    RunFor(0.1f);
    EXPECT_EQ(finished, 1);
    const std::size_t stopped = DevicePulses();
    // A further second, longer than a group and its pause together, would reveal a group that
    // still ran or a second callback.
    RunFor(1.0f);
    EXPECT_EQ(DevicePulses(), stopped);
    EXPECT_EQ(finished, 1);
}

TEST_F(HapticsManagerTest, ASecondBuzzIsRefusedWhileOneRuns) {
    Start();
    bool secondFinished = false;
    // A total duration of 0 sets no early end, so this buzz is still running when the second is
    // asked for and throughout the wait.
    m_manager->TriggerForDuration(Type::LIGHT, 0.0f, 1.0f, 0.0f, false, nullptr);
    m_manager->TriggerForDuration(Type::HEAVY, 0.2f, 1.0f, 0.0f, false, [&] { secondFinished = true; });
    // Longer than the 0.2 s the second buzz asked for, so its callback would have come by now had
    // it been accepted or queued behind a short wait.
    RunFor(0.5f);

    EXPECT_TRUE(m_sdkLog.Contains("Haptics already running and cannot start another one"));
    EXPECT_FALSE(secondFinished);
    for (const std::string& type : PulseTypes()) EXPECT_EQ(type, "LIGHT");
}

TEST_F(HapticsManagerTest, ABuzzStoppedEarlyTakesItsTimedStopAlongAndSparesTheNextBuzz) {
    Start();
    bool firstFinished = false;
    m_manager->TriggerForDuration(Type::LIGHT, 1.0f, 1.0f, 0.0f, false, [&] { firstFinished = true; });
    RunFor(0.2f);
    // The stop has to come first, since a new buzz is refused while one runs.
    m_manager->StopContinuousHaptics();
    m_manager->TriggerForDuration(Type::HEAVY, 0.0f, 1.0f, 0.0f, false, nullptr);

    // The first buzz would have ended at 1 s and the clock now stands at 1.2 s. A timed stop left
    // over from it would have silenced the second buzz by this point.
    RunFor(1.0f);  // past the first buzz's timed stop
    const std::size_t pulses = DevicePulses();
    RunFor(0.2f);
    // A growing count is the proof here, because a silenced buzz would leave it unchanged.
    EXPECT_GT(DevicePulses(), pulses);  // the second buzz still runs
    EXPECT_FALSE(firstFinished);
}

TEST_F(HapticsManagerTest, PressingAControlPulsesUnlessItIsTaggedOrTheAutoTriggerIsOff) {
    Start();
    engine::Screen::SetResolution(1000, 2000);
    engine::GameObject::Create("EventSystem")->AddComponent<engine::ui::EventSystem>();
    auto* canvas = engine::GameObject::Create("Canvas");
    canvas->AddComponent<engine::ui::Canvas>();
    auto* button = engine::GameObject::Create("Button");
    button->transform()->SetParent(canvas->transform(), false);
    auto* rect = button->AddComponent<engine::ui::RectTransform>();
    // Anchors from corner to corner stretch the button over its parent, so the press at (500,
    // 1000), the middle of the 1000 by 2000 screen, lands on it.
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({1, 1});
    button->AddComponent<engine::ui::Image>();
    button->AddComponent<engine::ui::Button>();
    // Press and release each get a frame of their own, so the event system sees the finger go down
    // before it sees it lift.
    const auto press = [this] {
        engine::Input::PressFinger(0, {500, 1000});
        RunFrames(1);
        engine::Input::ReleaseFinger(0);
        RunFrames(1);
    };

    press();
    EXPECT_EQ(PulseTypes(), std::vector<std::string>{"SELECTION"});
    EXPECT_TRUE(m_sdkLog.Contains("HAPTICS MESSAGE :: Button"));

    button->SetTag(std::string(HapticsManager::DONT_TRIGGER_HAPTIC_TAG));
    press();
    // The tag is put back before the auto trigger goes off, so that the setting alone can hold
    // back the third press.
    button->SetTag("Untagged");
    m_manager->SetAutoTriggerOnUIClicks(false);
    press();
    // The log was not cleared, so the one entry is still the SELECTION of the first press.
    EXPECT_EQ(PulseTypes().size(), 1u);
}

}  // namespace
}  // namespace ZRHaptics::Haptics
