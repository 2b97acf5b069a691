#pragma once
// Runs part of a test in a forked child and kills it with SIGKILL at a moment the test chooses, to
// show what survives a process that dies without warning.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace zrtest {

// Runs body in a child process, which reports on reportFd; when body returns, the child waits to be
// killed, and a failing child _exits. The parent reads the other end with stopWhen, which answers
// whether it saw what the test waits for (false: the report ended first), then kills the child.
// Check with ASSERT_NO_FATAL_FAILURE.
void RunChildAndKill(const std::function<void(int reportFd)>& body, const std::function<bool(int readFd)>& stopWhen);

// The child's report, one line at a time, ending with the line "!". A child that cannot write its
// report _exits.
void Report(int reportFd, const std::string& line);
// Reads the report's lines into `lines` until the line "!" or until `until` lines; false when the
// report ended first.
[[nodiscard]] bool ReadReport(int readFd, std::vector<std::string>& lines, std::size_t until = SIZE_MAX);

}  // namespace zrtest
