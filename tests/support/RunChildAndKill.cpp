/*
 * Forks a child that reports lines through a pipe, lets the parent read until it has seen enough,
 * then kills the child and checks that SIGKILL ended it.
 */
#include "tests/support/RunChildAndKill.h"

#include <utility>

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

namespace zrtest {

void RunChildAndKill(const std::function<void(int reportFd)>& body, const std::function<bool(int readFd)>& stopWhen) {
    int pipeFds[2];
    ASSERT_EQ(pipe(pipeFds), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(pipeFds[0]);
        body(pipeFds[1]);
        // Keeps the child from returning into the test runner's code.
        for (;;) pause();
    }
    // While the parent held this end open, its reads would never see the end of the report.
    close(pipeFds[1]);
    const bool reached = stopWhen(pipeFds[0]);
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    close(pipeFds[0]);
    // Checked only after the kill and the wait, so a failure leaves no child behind.
    ASSERT_TRUE(reached) << "the child stopped before reporting what the test waits for";
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
}

void Report(int reportFd, const std::string& line) {
    const std::string text = line + "\n";
    if (write(reportFd, text.data(), text.size()) != static_cast<ssize_t>(text.size())) _exit(1);
}

bool ReadReport(int readFd, std::vector<std::string>& lines, std::size_t until) {
    std::string line;
    // Reads single bytes to take nothing beyond the last wanted line: with until at 1, "a\nb\n"
    // gives "a" and leaves "b" for a later call.
    for (char c = 0; lines.size() < until && read(readFd, &c, 1) == 1;) {
        if (c != '\n') {
            line += c;
        } else if (line == "!") {
            return true;
        } else {
            lines.push_back(std::exchange(line, {}));
        }
    }
    return lines.size() >= until;
}

}  // namespace zrtest
