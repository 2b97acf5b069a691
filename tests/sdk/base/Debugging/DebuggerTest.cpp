/*
 * Checks the exact lines the logger publishes for each kind of call, system id and thread. The
 * fixture subscribes to LineWritten and gathers the lines in m_lines; a test then calls Init with
 * a list of system names, logs, and compares. Init keeps the first table it builds for the rest of
 * the process, so a test that depends on the state before or at that first call begins with
 * RanInAProcessOfItsOwn and returns when that reports true. Other tests cover the settings asset,
 * posting from a worker thread and a subscriber that throws.
 */
#include <algorithm>
#include <functional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/Engine.h"
#include "platform/engine/Resources.h"
#include "sdk/base/Debugging/Debugger.h"
#include "sdk/base/Debugging/DebuggerSettingsScriptable.h"
#include "sdk/base/Debugging/SharedSystems.h"
#include "sdk/base/Utils/ActionsDispatcher.h"
#include "tests/support/EngineTest.h"
#include "tests/support/ProcessOfItsOwn.h"
#include "tests/support/TempAssetsFolder.h"

namespace ZRCore::Debugging {
namespace {

using Lines = std::vector<std::string>;

// The logger builds its table and loads its settings once in a process, so each test of what
// happens before and at that first Init runs in a process of its own.
class DebuggerTest : public zrtest::EngineTest {
protected:
    void SetUp() override {
        // Registered ahead of the base set-up, because a hook added after start-up would come too
        // late. The Sync tests rely on the dispatcher it initialises.
        engine::Engine::AddStartupHook(&Utils::ActionsDispatcher::Initialize);
        EngineTest::SetUp();
    }

    // Declared before m_sink: the vector must exist before the callback can write to it, and
    // members are destroyed in reverse order, so the subscription goes first.
    Lines m_lines;
    ZRCore::Subscription m_sink =
        Debugger::LineWritten().Subscribe([this](const std::string& line) { m_lines.push_back(line); });
};

// How a case prepares the logger: no Init at all, Init with the shared names standing in as the
// game's own list, or Init with a separate list of two names.
enum class Systems { NotInitialised, SharedAsGame, TwoGameSystems };

struct LineCase {
    const char* name;
    Systems systems;
    std::function<void()> log;
    // The complete output in order; an empty list means the call must write nothing.
    Lines lines;
};
// GoogleTest finds this by argument-dependent lookup and prints the case name instead of a dump of
// the object's bytes.
void PrintTo(const LineCase& lineCase, std::ostream* out) { *out << lineCase.name; }

class DebuggerLineTest : public DebuggerTest, public testing::WithParamInterface<LineCase> {};

TEST_P(DebuggerLineTest, WritesTheSystemTheSeverityAndTheText) {
    if (zrtest::RanInAProcessOfItsOwn()) return;
    static constexpr std::string_view TWO_GAME_SYSTEMS[] = {"GAME_A", "GAME_B"};
    // NotInitialised matches neither condition, so its log call meets a logger without a table.
    if (GetParam().systems == Systems::SharedAsGame) Debugger::Init(SharedSystems::NAMES);
    if (GetParam().systems == Systems::TwoGameSystems) Debugger::Init(TWO_GAME_SYSTEMS);

    GetParam().log();
    EXPECT_EQ(m_lines, GetParam().lines);
}

using D = Debugger;
// Ids 0 to 52 are the shared systems and the list given to Init continues from 53. With the shared
// list passed again, 53 is its first name, SERVER, and 104 its entry at index 51, NAKAMA; 105
// would be index 52 and falls back to DEFAULT. The two-name list behaves alike: 53 is GAME_A and
// 54 is DEFAULT, so the last name passed in gets no record.
INSTANTIATE_TEST_SUITE_P(
    Cases, DebuggerLineTest,
    testing::Values(
        LineCase{"WarningWithoutSystem", Systems::SharedAsGame, [] { D::Warning("w"); }, {"DEFAULT WARNING :: w"}},
        LineCase{"CoreBeforeInit", Systems::NotInitialised, [] { D::Log("m", 15); }, {"DEFAULT MESSAGE :: m"}},
        LineCase{"CoreAfterInit", Systems::SharedAsGame, [] { D::Log("m", 15); }, {"CORE MESSAGE :: m"}},
        LineCase{
            "AdsWarning", Systems::SharedAsGame, [] { D::Warning("w", SharedSystems::ADS); }, {"ADS WARNING :: w"}},
        LineCase{"ErrorUnderDefault", Systems::SharedAsGame, [] { D::Error("e"); }, {"DEFAULT ERROR :: e"}},
        LineCase{"DefaultId", Systems::SharedAsGame, [] { D::Log("m", D::DEFAULT_SYSTEM); }, {"DEFAULT MESSAGE :: m"}},
        LineCase{"SharedListRepeatsFrom53", Systems::SharedAsGame, [] { D::Log("m", 53); }, {"SERVER MESSAGE :: m"}},
        LineCase{"LastRecord", Systems::SharedAsGame, [] { D::Log("m", 104); }, {"NAKAMA MESSAGE :: m"}},
        LineCase{"IdPastTheTable", Systems::SharedAsGame, [] { D::Log("m", 105); }, {"DEFAULT MESSAGE :: m"}},
        LineCase{"NegativeId", Systems::SharedAsGame, [] { D::Log("m", -7); }, {"DEFAULT MESSAGE :: m"}},
        LineCase{"FirstGameSystem", Systems::TwoGameSystems, [] { D::Log("m", 53); }, {"GAME_A MESSAGE :: m"}},
        LineCase{
            "LastGameSystemHasNoRecord", Systems::TwoGameSystems, [] { D::Log("m", 54); }, {"DEFAULT MESSAGE :: m"}},
        LineCase{"ColourChangesNothing",
                 Systems::SharedAsGame,
                 [] { D::Log("m", 15, D::Colour::RED); },
                 {"CORE MESSAGE :: m"}},
        LineCase{"TextIsNoFormat", Systems::SharedAsGame, [] { D::Log("{0} {", 15); }, {"CORE MESSAGE :: {0} {"}},
        LineCase{"TrueAssertWritesNothing", Systems::SharedAsGame, [] { D::Assert(true, "a"); }, {}},
        LineCase{"FalseAssert", Systems::SharedAsGame, [] { D::Assert(false, "a"); }, {"DEFAULT ERROR :: a"}}),
    [](const testing::TestParamInfo<LineCase>& info) { return info.param.name; });

TEST_F(DebuggerTest, InitBuildsTheTableOnce) {
    if (zrtest::RanInAProcessOfItsOwn()) return;
    static constexpr std::string_view OTHER[] = {"OTHER", "OTHER_TOO"};
    Debugger::Init(SharedSystems::NAMES);
    Debugger::Init(OTHER);
    // Id 53 tells the two lists apart: a rebuilt table would give OTHER here, while an id below 53
    // would print the same name either way.
    Debugger::Log("m", 53);
    EXPECT_EQ(m_lines, (Lines{"SERVER MESSAGE :: m"}));
}

TEST_F(DebuggerTest, SystemRecordsTakeTheirNamesAtInitAndKeepTheirSwitchOff) {
    if (zrtest::RanInAProcessOfItsOwn()) return;
    // Before Init a shared id yields a record named DEFAULT, not an error, and there are no
    // settings yet.
    EXPECT_EQ(Debugger::GetSystem(SharedSystems::CORE).name, "DEFAULT");
    EXPECT_EQ(Debugger::Settings(), nullptr);
    Debugger::Init(SharedSystems::NAMES);
    // One shared id, one from the game's list and the default id. The cast gives the braced list a
    // single element type. The flag is false for all three, although lines for CORE are written
    // after Init, so it does not gate output.
    for (const int id : {static_cast<int>(SharedSystems::CORE), 53, Debugger::DEFAULT_SYSTEM}) {
        SCOPED_TRACE(id);
        EXPECT_FALSE(Debugger::GetSystem(id).enableLogging);
    }
    EXPECT_EQ(Debugger::GetSystem(SharedSystems::CORE).name, "CORE");
    EXPECT_EQ(Debugger::GetSystem(Debugger::DEFAULT_SYSTEM).name, "DEFAULT");
}

TEST_F(DebuggerTest, InitLoadsTheSettingsAssetButAppliesNoneOfItsSwitches) {
    if (zrtest::RanInAProcessOfItsOwn()) return;
    const zrtest::TempAssetsFolder assets;
    // The file has to be in place before Init, which is when the settings are loaded. It switches
    // off system 15, CORE, and the console.
    assets.Write(std::string(DebuggerSettingsScriptable::RESOURCE_PATH) + ".json",
                 R"({"m_debuggerSettings": [{"m_debugSystem": 15, "m_isEnabled": false}],
                     "m_debugConsoleEnabled": false})");
    Debugger::Init(SharedSystems::NAMES);
    const auto settings = Debugger::Settings();
    // ASSERT stops the test here, since the lines below dereference the pointer and index the
    // first element.
    ASSERT_NE(settings, nullptr);
    ASSERT_EQ(settings->m_debuggerSettings.size(), 1u);
    EXPECT_EQ(settings->m_debuggerSettings[0].SystemName(), "CORE");
    EXPECT_FALSE(settings->m_debugConsoleEnabled);

    // CORE is disabled in the loaded asset, yet its line is still written: the switches can be
    // read but do not filter.
    Debugger::Log("m", SharedSystems::CORE);
    EXPECT_EQ(m_lines, (Lines{"CORE MESSAGE :: m"}));
}

TEST_F(DebuggerTest, WithoutASettingsAssetEverySystemStillLogs) {
    if (zrtest::RanInAProcessOfItsOwn()) return;
    // Nothing is written to this folder, so Init finds no asset and Settings stays null.
    const zrtest::TempAssetsFolder assets;
    Debugger::Init(SharedSystems::NAMES);
    EXPECT_EQ(Debugger::Settings(), nullptr);
    Debugger::Log("m", SharedSystems::ADS);
    EXPECT_EQ(m_lines, (Lines{"ADS MESSAGE :: m"}));
}

using Names = std::vector<std::string_view>;

// The result holds views, so it must not outlive the text that SystemName returns.
[[nodiscard]] Names SystemNames(const DebuggerSettingsScriptable& settings) {
    Names names;
    for (const DebuggerSetting& setting : settings.m_debuggerSettings) names.push_back(setting.SystemName());
    return names;
}

// NAMES is in id order, starting with SERVER; the settings list is sorted, starting with ADS.
[[nodiscard]] Names SharedNamesInNameOrder() {
    Names names(SharedSystems::NAMES.begin(), SharedSystems::NAMES.end());
    std::sort(names.begin(), names.end());
    return names;
}

// True for an empty list as well, so it means something only beside a check of the names.
[[nodiscard]] bool AllEnabled(const DebuggerSettingsScriptable& settings, bool enabled) {
    return std::all_of(settings.m_debuggerSettings.begin(), settings.m_debuggerSettings.end(),
                       [enabled](const DebuggerSetting& setting) { return setting.m_isEnabled == enabled; });
}

TEST(DebuggerSettingsScriptableTest, AFreshAssetEnablesEverySharedSystemInNameOrder) {
    DebuggerSettingsScriptable settings;
    EXPECT_TRUE(settings.m_debugConsoleEnabled);
    EXPECT_EQ(SystemNames(settings), SharedNamesInNameOrder());
    EXPECT_EQ(SystemNames(settings).front(), "ADS");
    EXPECT_TRUE(AllEnabled(settings, true));

    settings.SetAllEnabled(false);
    EXPECT_TRUE(AllEnabled(settings, false));
}

TEST(DebuggerSettingsScriptableTest, TheShippedAssetReadsAndSwitchesEverySharedSystemOnce) {
    // Created before the load so that a warning or error logged while reading is counted.
    const zrtest::LogCapture log;
    const auto shipped = engine::Resources::Load<DebuggerSettingsScriptable>(DebuggerSettingsScriptable::RESOURCE_PATH);
    ASSERT_NE(shipped, nullptr);
    EXPECT_EQ(log.Count(engine::LogType::Warning) + log.Count(engine::LogType::Error), 0);
    // Equality with the whole sorted list rules out missing, unknown and repeated systems at once.
    EXPECT_EQ(SystemNames(*shipped), SharedNamesInNameOrder());
}

TEST_F(DebuggerTest, PostingVariantsFromAWorkerLogInTheNextFrameInOrder) {
    Debugger::Init(SharedSystems::NAMES);
    // Joining before the checks guarantees that all three calls have been made, so an empty
    // m_lines means they are waiting, not late.
    std::jthread([] {
        Debugger::LogSync("m", SharedSystems::ANALYTICS_V2);
        Debugger::WarningSync("w", SharedSystems::ATTRIBUTION);
        Debugger::ErrorSync("e");
    }).join();
    EXPECT_TRUE(m_lines.empty());

    // A single frame on the main thread delivers all three lines in the order they were posted.
    RunFrames(1);
    EXPECT_EQ(m_lines, (Lines{"ANALYTICS_V2 MESSAGE :: m", "ATTRIBUTION WARNING :: w", "DEFAULT ERROR :: e"}));
}

TEST_F(DebuggerTest, PostingVariantsOnTheMainThreadLogAtOnce) {
    Debugger::Init(SharedSystems::NAMES);
    Debugger::LogSync("m", SharedSystems::MARKET);
    Debugger::WarningSync("w");
    Debugger::ErrorSync("e");
    // No frame is run here: on the main thread the same calls write before they return.
    EXPECT_EQ(m_lines, (Lines{"MARKET MESSAGE :: m", "DEFAULT WARNING :: w", "DEFAULT ERROR :: e"}));
}

TEST_F(DebuggerTest, AFailingSinkNeverReachesTheCaller) {
    const ZRCore::Subscription failing =
        Debugger::LineWritten().Subscribe([](const std::string&) { throw std::runtime_error("sink failed"); });
    EXPECT_NO_THROW(Debugger::Error("e"));
    // The exception is caught inside the logger and its message goes to the engine's log, so it is
    // reported rather than lost.
    EXPECT_TRUE(m_log.Contains("sink failed"));
}

}  // namespace
}  // namespace ZRCore::Debugging
