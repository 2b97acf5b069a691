#include "tests/support/ProcessOfItsOwn.h"

#include <array>
#include <string>

#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace zrtest {
namespace {

[[nodiscard]] bool SharesItsProcess() { return ::testing::UnitTest::GetInstance()->test_to_run_count() > 1; }

// The exit status of this program running only the current test; -1 when it could not run or ended
// by a signal.
[[nodiscard]] int RunAloneInAProcessOfItsOwn() {
    const ::testing::TestInfo& test = *::testing::UnitTest::GetInstance()->current_test_info();
    std::string program = "/proc/self/exe";
    std::string filter = std::string("--gtest_filter=") + test.test_suite_name() + "." + test.name();
    std::array<char*, 3> argv{program.data(), filter.data(), nullptr};
    pid_t child = -1;
    if (posix_spawn(&child, program.c_str(), nullptr, nullptr, argv.data(), environ) != 0) return -1;
    int status = 0;
    if (waitpid(child, &status, 0) != child) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace

bool RanInAProcessOfItsOwn() {
    if (!SharesItsProcess()) return false;
    EXPECT_EQ(RunAloneInAProcessOfItsOwn(), 0) << "alone in a process of its own, the test failed as reported above";
    return true;
}

}  // namespace zrtest
