/*
 * Runs the program as a child process whose output and errors go to two files, which can be read
 * while it runs and after it ends. The process id carries the state: positive while the child is
 * still to be reaped, -1 when it failed to start or Wait has been called. Signalling, waiting and
 * destruction check it first.
 */
#include "tests/apps/patrol/PatrolProcess.h"

#include <csignal>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include "platform/os/Files.h"
#include "tests/support/ZlibStream.h"

// POSIX leaves this declaration to the program; passing it on gives the child the test's own
// environment.
extern char** environ;

namespace zrtest {
namespace {
// Without reaping it, so that Wait still reads the exit code.
bool HasEnded(pid_t pid) {
    // Zeroed because waitid also returns 0 when the child is still running; only a filled-in
    // si_pid tells that it ended.
    siginfo_t info{};
    return waitid(P_PID, static_cast<id_t>(pid), &info, WEXITED | WNOHANG | WNOWAIT) != 0 || info.si_pid != 0;
}
}  // namespace

// Both files are truncated at the start, so a second run in the same folder replaces the first
// one's output.
PatrolProcess::PatrolProcess(const std::vector<std::string>& arguments, const std::filesystem::path& folder)
    : m_output(folder / "patrol.out"), m_errors(folder / "patrol.err") {
    std::vector<std::string> texts{ZR_PATROL_PROGRAM};
    texts.insert(texts.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& text : texts) argv.push_back(text.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, m_output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&files, STDERR_FILENO, m_errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    // A failed spawn leaves the id unspecified, hence the explicit -1.
    if (posix_spawn(&m_pid, argv[0], &files, nullptr, argv.data(), environ) != 0) m_pid = -1;
    posix_spawn_file_actions_destroy(&files);
}

PatrolProcess::~PatrolProcess() {
    if (m_pid <= 0) return;
    kill(m_pid, SIGKILL);
    // Reaps the killed child, which would otherwise stay a zombie.
    waitpid(m_pid, nullptr, 0);
}

std::string PatrolProcess::Output() const { return platform::Files::ReadAllText(m_output).value_or(""); }

std::string PatrolProcess::Errors() const { return platform::Files::ReadAllText(m_errors).value_or(""); }

bool PatrolProcess::WaitForOutput(const std::string& text, std::chrono::seconds timeout) const {
    const auto end = std::chrono::steady_clock::now() + timeout;
    while (std::chrono::steady_clock::now() < end) {
        if (Output().find(text) != std::string::npos) return true;
        // Reads once more, since the text may have been written between the first look and the
        // program's end.
        if (m_pid <= 0 || HasEnded(m_pid)) return Output().find(text) != std::string::npos;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return false;
}

void PatrolProcess::Signal(int signal) const {
    if (m_pid > 0) kill(m_pid, signal);
}

std::optional<int> PatrolProcess::Wait() {
    if (m_pid <= 0) return std::nullopt;
    int status = 0;
    const pid_t ended = waitpid(m_pid, &status, 0);
    // Cleared before the result is judged, so no later call signals an id that the system may have
    // reused.
    m_pid = -1;
    // An exit with 3 gives 3; death by a signal gives none.
    if (ended <= 0 || !WIFEXITED(status)) return std::nullopt;
    return WEXITSTATUS(status);
}

PatrolRun RunPatrol(const std::vector<std::string>& arguments, const std::filesystem::path& folder) {
    PatrolProcess patrol(arguments, folder);
    PatrolRun run;
    // Waiting first makes the two files complete before they are read.
    run.exitCode = patrol.Wait();
    run.output = patrol.Output();
    run.errors = patrol.Errors();
    return run;
}

std::string RequestFileContent(const std::filesystem::path& dataFolder) {
    const auto bytes = platform::Files::ReadAllBytes(dataFolder / "core_requests_cache.dat.gz");
    // A 32-bit length, then the gzip stream.
    return bytes && bytes->size() > 4 ? Gunzip(Bytes(bytes->begin() + 4, bytes->end())) : "";
}

}  // namespace zrtest
