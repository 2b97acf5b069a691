#pragma once
// The game program started as a user starts it, in a process of its own: its arguments, its
// standard output and error kept in files of the test's folder, signals, and its exit.

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <sys/types.h>

namespace zrtest {

// A --seconds far longer than a test waits: such a run ends only by signal.
inline constexpr const char* ENDLESS_SECONDS = "100000";

class PatrolProcess {
public:
    // Starts the program with those arguments; the output files live in `folder`.
    PatrolProcess(const std::vector<std::string>& arguments, const std::filesystem::path& folder);
    // A program still running is killed.
    ~PatrolProcess();
    PatrolProcess(const PatrolProcess&) = delete;
    PatrolProcess& operator=(const PatrolProcess&) = delete;

    [[nodiscard]] bool Started() const noexcept { return m_pid > 0; }
    [[nodiscard]] std::string Output() const;
    [[nodiscard]] std::string Errors() const;
    // Whether the output came to hold the text before the program ended or the time ran out.
    [[nodiscard]] bool WaitForOutput(const std::string& text, std::chrono::seconds timeout) const;
    void Signal(int signal) const;
    // The exit code; none when the program did not exit by itself.
    std::optional<int> Wait();

private:
    std::filesystem::path m_output;
    std::filesystem::path m_errors;
    pid_t m_pid = -1;
};

// Runs the program to its end: its exit code, output and errors.
struct PatrolRun {
    std::optional<int> exitCode;
    std::string output;
    std::string errors;
};
[[nodiscard]] PatrolRun RunPatrol(const std::vector<std::string>& arguments, const std::filesystem::path& folder);

// The unsent server requests that a run left in the data folder, as text; empty without the file.
[[nodiscard]] std::string RequestFileContent(const std::filesystem::path& dataFolder);

}  // namespace zrtest
