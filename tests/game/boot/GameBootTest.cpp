// The game's boot end to end: the real boot scene and services on an offline device boot into the
// game scene, the application goes to the background (which saves everything), the run ends, and a
// second run in a new process, as the next start of the program, finds what the first one saved.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include "game/boot/BootScene.h"
#include "game/boot/GameScene.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"
#include "sdk/base/Utils/ActionsDispatcher.h"
#include "sdk/core/Stats/UseStatsManager.h"
#include "sdk/core/Umbrella.h"
#include "sdk/core/Umbrella/CoreAccess.h"
#include "tests/game/boot/OfflineBoot.h"
#include "tests/support/TempFolder.h"

namespace {

// What one run saw.
struct BootOutcome {
    int bootCount = 0;
    std::string installId;
    bool termsOfUseShown = false;
    bool loaded = false;
    std::string activeScene;
    // Epoch milliseconds: when the last run's session ended, as found at boot, and when this run's
    // session ended, as its pause stored it.
    std::int64_t previousSessionEnd = 0;
    std::int64_t sessionEnd = 0;
};

enum class EndOfRun {
    Quit,              // the player quits: the quit fan-out runs
    KilledWhilePaused  // the system ends the application in the background: nothing runs after the pause
};

[[nodiscard]] const char* NameOf(EndOfRun end) { return end == EndOfRun::Quit ? "Quit" : "KilledWhilePaused"; }

void PrintTo(EndOfRun end, std::ostream* out) { *out << NameOf(end); }

// Long enough for a first boot's maximum loading time.
constexpr float MAX_RUN_SECONDS = 20.0f;

// One start of the program on the data folder, until loading has completed, then to the background.
BootOutcome BootTheGame(const std::filesystem::path& dataFolder, EndOfRun end) {
    engine::Debug::SetConsoleOutput(false);
    zrtest::PrepareOfflineBoot(dataFolder);
    engine::Engine::AddStartupHook(&ZRCore::Utils::ActionsDispatcher::Initialize);
    engine::EngineOptions options;
    options.firstScene = std::string(BootScene::NAME);
    engine::Engine::Start(options);

    BootOutcome outcome;
    while (engine::Time::unscaledTime() < MAX_RUN_SECONDS && !outcome.loaded) {
        engine::Engine::RunFrame();
        if (zrtest::AcceptTermsOfUse()) outcome.termsOfUseShown = true;
        outcome.loaded = zrtest::LoadingCompleted();
    }
    const ZRCore::Stats::UseStatsManager* stats = ZRCore::Umbrella::Core()->GetUseStats();
    outcome.bootCount = stats->GetNumberOfBoots();
    outcome.installId = stats->GetInstallId().value_or("");
    outcome.activeScene = engine::SceneManager::GetActiveScene().name();
    outcome.previousSessionEnd = stats->GetLastSessionFinishedTimeStamp();

    engine::Engine::SetFocus(false);
    outcome.sessionEnd = stats->GetLastSessionFinishedTimeStamp();
    if (end == EndOfRun::Quit) {
        engine::Engine::Stop();
        engine::PlayerPrefs::Close();
    }
    return outcome;
}

std::string Serialise(const BootOutcome& outcome) {
    std::ostringstream text;
    text << outcome.bootCount << '\n'
         << outcome.installId << '\n'
         << outcome.termsOfUseShown << '\n'
         << outcome.loaded << '\n'
         << outcome.activeScene << '\n'
         << outcome.previousSessionEnd << '\n'
         << outcome.sessionEnd << '\n';
    return text.str();
}

BootOutcome Deserialise(const std::string& serialised) {
    std::istringstream text(serialised);
    BootOutcome outcome;
    text >> outcome.bootCount >> outcome.installId >> outcome.termsOfUseShown >> outcome.loaded >>
        outcome.activeScene >> outcome.previousSessionEnd >> outcome.sessionEnd;
    return outcome;
}

// Runs the boot in a child process, whose statics start fresh as a new start of the program's
// would; none when the child did not end normally.
std::optional<BootOutcome> BootInNewProcess(const std::filesystem::path& dataFolder, EndOfRun end) {
    int channel[2];
    if (pipe(channel) != 0) return std::nullopt;
    const pid_t child = fork();
    if (child == 0) {
        close(channel[0]);
        const std::string report = Serialise(BootTheGame(dataFolder, end));
        const bool written = write(channel[1], report.data(), report.size()) == static_cast<ssize_t>(report.size());
        _exit(written ? 0 : 1);
    }
    close(channel[1]);
    std::string report;
    char buffer[256];
    for (ssize_t got; (got = read(channel[0], buffer, sizeof buffer)) > 0;) report.append(buffer, got);
    close(channel[0]);
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return std::nullopt;
    return Deserialise(report);
}

class GameBootTest : public testing::TestWithParam<EndOfRun> {
protected:
    zrtest::TempFolder m_dataFolder;
};

TEST_P(GameBootTest, TheNextBootFindsWhatTheFirstSaved) {
    const std::optional<BootOutcome> first = BootInNewProcess(m_dataFolder.Path(), GetParam());
    const std::optional<BootOutcome> second = BootInNewProcess(m_dataFolder.Path(), EndOfRun::Quit);
    ASSERT_TRUE(first.has_value());
    ASSERT_TRUE(second.has_value());

    EXPECT_EQ(first->bootCount, 1);
    EXPECT_TRUE(first->termsOfUseShown);
    EXPECT_TRUE(first->loaded);
    EXPECT_EQ(first->activeScene, GameScene::NAME);
    EXPECT_FALSE(first->installId.empty());
    EXPECT_EQ(first->previousSessionEnd, 0);
    EXPECT_GT(first->sessionEnd, 0);

    EXPECT_EQ(second->bootCount, 2);
    EXPECT_EQ(second->installId, first->installId);
    // Stored by the first run's pause, after its last other save.
    EXPECT_EQ(second->previousSessionEnd, first->sessionEnd);
    // Accepted on the first boot and kept.
    EXPECT_FALSE(second->termsOfUseShown);
    EXPECT_TRUE(second->loaded);
    EXPECT_EQ(second->activeScene, GameScene::NAME);
}

INSTANTIATE_TEST_SUITE_P(EndsOfTheFirstRun, GameBootTest, testing::Values(EndOfRun::Quit, EndOfRun::KilledWhilePaused),
                         [](const testing::TestParamInfo<EndOfRun>& info) { return std::string(NameOf(info.param)); });

}  // namespace
