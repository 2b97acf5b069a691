// The autoplay: the account it prints, the stall that ends a run the bot cannot play on, and the
// same account from the same seed. Until the start screen can be pressed the bot finds no way
// into a level, and says so.

#include <cstdio>
#include <regex>
#include <string>

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include "apps/patrol/PatrolHost.h"
#include "platform/os/Files.h"
#include "tests/support/TempFolder.h"

namespace {

// Long enough for a first boot to reach the patrol scene.
constexpr float SHORT_STALL_SECONDS = 40.0f;

const std::regex SUMMARY(
    "([0-9]+) levels? in ([0-9]+\\.[0-9]) simulated seconds, [0-9]+\\.[0-9] s of wall time, "
    "([0-9]+) faults?\n$");

// The autoplay in a forked child, a fresh process as a program run is: its exit code and output.
struct ChildRun {
    int exitCode = -1;
    std::string output;
};

ChildRun RunInChild(const PatrolOptions& options, const std::filesystem::path& outputFile) {
    std::fflush(stdout);
    const pid_t pid = fork();
    if (pid == 0) {
        const int output = open(outputFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (output < 0 || dup2(output, STDOUT_FILENO) < 0) _exit(100);
        const int exitCode = PatrolHost(options).Run();
        std::fflush(stdout);
        _exit(exitCode);
    }
    int status = 0;
    if (pid < 0 || waitpid(pid, &status, 0) != pid) return {};
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, platform::Files::ReadAllText(outputFile).value_or("")};
}

class AutoplayTest : public testing::Test {
protected:
    [[nodiscard]] PatrolOptions Options() const {
        PatrolOptions options;
        options.dataFolder = m_data.Path();
        options.offline = true;
        options.autoplayLevels = 1;
        options.seed = 11;
        options.autoplayStallSeconds = SHORT_STALL_SECONDS;
        return options;
    }

    zrtest::TempFolder m_data;
    zrtest::TempFolder m_outputs;
};

TEST_F(AutoplayTest, AStallIsAFaultThatEndsTheRunWithTheLevelUnfinished) {
    testing::internal::CaptureStdout();
    const int exitCode = PatrolHost(Options()).Run();
    std::fflush(stdout);
    const std::string output = testing::internal::GetCapturedStdout();

    EXPECT_EQ(exitCode, 4) << output;
    EXPECT_TRUE(std::regex_search(
        output, std::regex("fault: stall in 'PatrolMinigame': no level progress for 40 simulated seconds; the bot "
                           "sees [^\n]+\n")))
        << output;
    EXPECT_TRUE(std::regex_search(output, std::regex("level 0 [^ ]+ \\(unfinished\\): play modes patrol; 0 drivers "
                                                     "scanned, 0 judged; money [0-9]+ -> [0-9]+; 0 ads shown; [0-9.]+ "
                                                     "simulated seconds\n")))
        << output;
    std::smatch summary;
    ASSERT_TRUE(std::regex_search(output, summary, SUMMARY)) << output;
    EXPECT_EQ(summary[1], "0");
    EXPECT_NEAR(std::stof(summary[2]), SHORT_STALL_SECONDS, 0.1f);
    EXPECT_NE(summary[3], "0");
    // The boot's own account is not printed: an autoplay prints what repeats.
    EXPECT_EQ(output.find("boot 1 of install"), std::string::npos) << output;
}

TEST_F(AutoplayTest, TheSameSeedOnTwoNewFoldersPrintsTheSameAccount) {
    zrtest::TempFolder other;
    PatrolOptions options = Options();
    const ChildRun first = RunInChild(options, m_outputs.Path() / "first.out");
    options.dataFolder = other.Path();
    const ChildRun second = RunInChild(options, m_outputs.Path() / "second.out");

    EXPECT_EQ(first.exitCode, 4);
    EXPECT_EQ(second.exitCode, 4);
    // Everything but the wall time.
    const auto account = [](const std::string& output) {
        return std::regex_replace(output, std::regex("[0-9.]+ s of wall time"), "");
    };
    EXPECT_TRUE(std::regex_search(first.output, SUMMARY)) << first.output;
    EXPECT_EQ(account(first.output), account(second.output));
}

}  // namespace
