// The autoplay: a level played to its end through the screens, the same account from the same
// seed, and the stall that ends a run the bot cannot play on.

#include <cstdio>
#include <regex>
#include <string>
#include <vector>

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include "apps/patrol/PatrolHost.h"
#include "platform/os/Files.h"
#include "tests/support/TempFolder.h"

namespace {

// Shorter than a first boot takes to reach the start screen.
constexpr float SHORT_STALL_SECONDS = 5.0f;

const std::regex SUMMARY(
    "([0-9]+) levels? in ([0-9]+\\.[0-9]) simulated seconds, [0-9]+\\.[0-9] s of wall time, "
    "([0-9]+) faults?\n$");

// The autoplay in a forked child, a fresh process as a program run is: its exit code and output.
struct ChildRun {
    int exitCode = -1;
    std::string output;
    std::string errors;
};

ChildRun RunInChild(const PatrolOptions& options, const std::filesystem::path& outputFile) {
    const std::filesystem::path errorFile = outputFile.string() + ".err";
    std::fflush(stdout);
    std::fflush(stderr);
    const pid_t pid = fork();
    if (pid == 0) {
        const int output = open(outputFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        const int errors = open(errorFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (output < 0 || errors < 0 || dup2(output, STDOUT_FILENO) < 0 || dup2(errors, STDERR_FILENO) < 0) _exit(100);
        const int exitCode = PatrolHost(options).Run();
        std::fflush(stdout);
        _exit(exitCode);
    }
    int status = 0;
    if (pid < 0 || waitpid(pid, &status, 0) != pid) return {};
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, platform::Files::ReadAllText(outputFile).value_or(""),
            platform::Files::ReadAllText(errorFile).value_or("")};
}

class AutoplayTest : public testing::Test {
protected:
    [[nodiscard]] PatrolOptions Options() const {
        PatrolOptions options;
        options.dataFolder = m_data.Path();
        options.offline = true;
        options.autoplayLevels = 1;
        options.seed = 11;
        return options;
    }

    zrtest::TempFolder m_data;
    zrtest::TempFolder m_outputs;
};

// The whole of a level: the drivers scanned and judged through the patrol screen, the pulled-over
// ones questioned on the interrogation screen.
TEST_F(AutoplayTest, ALevelIsPlayedToItsEndThroughTheScreens) {
    const ChildRun run = RunInChild(Options(), m_outputs.Path() / "run.out");
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_TRUE(std::regex_search(run.output, std::regex("level 0 C01: play modes patrol[^;]*; [1-9][0-9]* drivers "
                                                         "scanned, [1-9][0-9]* judged; ")))
        << run.output;
    std::smatch summary;
    ASSERT_TRUE(std::regex_search(run.output, summary, SUMMARY)) << run.output;
    EXPECT_EQ(summary[1], "1");
    EXPECT_EQ(summary[3], "0");
    // The boot's own account is not printed: an autoplay prints what repeats.
    EXPECT_EQ(run.output.find("boot 1 of install"), std::string::npos) << run.output;
    // Nor, without --log, a log line of the engine or the SDK.
    EXPECT_EQ(run.errors, "");
}

TEST_F(AutoplayTest, AStallIsAFaultThatEndsTheRun) {
    PatrolOptions options = Options();
    options.autoplayStallSeconds = SHORT_STALL_SECONDS;
    const ChildRun run = RunInChild(options, m_outputs.Path() / "stall.out");

    EXPECT_EQ(run.exitCode, 4) << run.output;
    EXPECT_TRUE(std::regex_search(
        run.output, std::regex("fault: stall in 'the boot': no level progress for 5 simulated seconds; the bot "
                               "sees [^\n]+\n")))
        << run.output;
    std::smatch summary;
    ASSERT_TRUE(std::regex_search(run.output, summary, SUMMARY)) << run.output;
    EXPECT_EQ(summary[1], "0");
    EXPECT_NEAR(std::stof(summary[2]), SHORT_STALL_SECONDS, 0.1f);
    EXPECT_EQ(summary[3], "1");
}

// What each account line says of its level: its index and the money it started and ended with.
struct LevelLine {
    int index = 0;
    long moneyBefore = 0;
    long moneyAfter = 0;
};

std::vector<LevelLine> LevelLines(const std::string& output) {
    static const std::regex LINE("level ([0-9]+) [^\n]*; money ([0-9]+) -> ([0-9]+);");
    std::vector<LevelLine> lines;
    for (auto it = std::sregex_iterator(output.begin(), output.end(), LINE); it != std::sregex_iterator(); ++it)
        lines.push_back({std::stoi((*it)[1]), std::stol((*it)[2]), std::stol((*it)[3])});
    return lines;
}

TEST_F(AutoplayTest, ASecondRunOnTheSameFolderGoesOnWhereTheFirstStopped) {
    PatrolOptions options = Options();
    options.autoplayLevels = 2;
    const ChildRun first = RunInChild(options, m_outputs.Path() / "first.out");
    const ChildRun second = RunInChild(options, m_outputs.Path() / "second.out");

    ASSERT_EQ(first.exitCode, 0) << first.output;
    ASSERT_EQ(second.exitCode, 0) << second.output;
    const std::vector<LevelLine> before = LevelLines(first.output);
    const std::vector<LevelLine> after = LevelLines(second.output);
    ASSERT_EQ(before.size(), 2u) << first.output;
    ASSERT_EQ(after.size(), 2u) << second.output;
    EXPECT_EQ(after.front().index, before.back().index + 1) << second.output;
    EXPECT_EQ(after.front().moneyBefore, before.back().moneyAfter) << second.output;
    EXPECT_GT(after.back().moneyAfter, after.front().moneyBefore) << second.output;
}

TEST_F(AutoplayTest, TheSameSeedOnTwoNewFoldersPrintsTheSameAccount) {
    zrtest::TempFolder other;
    PatrolOptions options = Options();
    const ChildRun first = RunInChild(options, m_outputs.Path() / "first.out");
    options.dataFolder = other.Path();
    const ChildRun second = RunInChild(options, m_outputs.Path() / "second.out");

    EXPECT_EQ(first.exitCode, 0) << first.output;
    EXPECT_EQ(second.exitCode, 0) << second.output;
    // Everything but the wall time.
    const auto account = [](const std::string& output) {
        return std::regex_replace(output, std::regex("[0-9.]+ s of wall time"), "");
    };
    EXPECT_TRUE(std::regex_search(first.output, SUMMARY)) << first.output;
    EXPECT_EQ(account(first.output), account(second.output));
}

}  // namespace
