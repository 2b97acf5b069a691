#pragma once
// Runs part of a test in a forked child and kills it with SIGKILL at a moment the test chooses, to
// show what survives a process that dies without warning.

#include <functional>

namespace zrtest {

// Runs body in a child process, which reports on reportFd; when body returns, the child waits to be
// killed, and a failing child _exits. The parent reads the other end with stopWhen, which answers
// whether it saw what the test waits for (false: the report ended first), then kills the child.
// Check with ASSERT_NO_FATAL_FAILURE.
void RunChildAndKill(const std::function<void(int reportFd)>& body, const std::function<bool(int readFd)>& stopWhen);

}  // namespace zrtest
