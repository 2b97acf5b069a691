// The terminal game played in a detached tmux terminal of 80 x 24, as a player at a terminal
// plays it: the consent form of a consent country and the terms of use pressed by their number,
// the HUD and the road, a tap to play, the arrows sweeping the scanner's aim until it holds a
// plate and the scan ends in the decision buttons, q to quit, and the progress that the data
// folder then holds.

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>
#include <unistd.h>

#include "platform/os/Files.h"
#include "tests/apps/patrol/PatrolProcess.h"
#include "tests/support/TempFolder.h"

namespace {

using namespace std::chrono_literals;

constexpr auto BOOT_TIMEOUT = 120s;
// Quicker than the aim's hold, so that the aiming finger stays down from one arrow to the next.
constexpr auto KEY_PACE = 60ms;
constexpr std::size_t TAPS = 100;
// Enough sweeps for the traffic ahead to come within the scanner's reach.
constexpr int SWEEPS = 100;

// The aim tilted down toward the plates, then swept across the road and back, a degree an arrow.
std::vector<std::string> AimSweep() {
    std::vector<std::string> keys(3, "Down");
    for (int sweep = 0; sweep < SWEEPS; ++sweep) {
        const int arrows = sweep == 0 ? 10 : 20;
        keys.insert(keys.end(), static_cast<std::size_t>(arrows), sweep % 2 == 0 ? "Left" : "Right");
    }
    return keys;
}

// A tmux server of the test's own, with one session running the command.
class Tmux {
public:
    Tmux(const std::string& command, const std::filesystem::path& folder)
        : m_socket("zr-patrol-" + std::to_string(getpid())), m_output(folder / "tmux.out") {
        m_started = Tmux::Run("-f /dev/null new-session -d -x 80 -y 24 -s game '" + command + "'") == 0;
    }
    ~Tmux() { (void)Run("kill-server"); }
    Tmux(const Tmux&) = delete;
    Tmux& operator=(const Tmux&) = delete;

    [[nodiscard]] bool Started() const noexcept { return m_started; }
    [[nodiscard]] bool Running() const { return Run("has-session -t game") == 0; }
    void Keys(const std::string& keys) const { (void)Run("send-keys -t game " + keys); }
    [[nodiscard]] std::string Screen() const {
        if (Run("capture-pane -p -t game > '" + m_output.string() + "'") != 0) return "";
        return platform::Files::ReadAllText(m_output).value_or("");
    }
    // Whether the screen came to match before the time ran out; the match is kept.
    bool WaitForScreen(const std::regex& pattern, std::smatch& match, std::chrono::seconds timeout) {
        const auto end = std::chrono::steady_clock::now() + timeout;
        while (std::chrono::steady_clock::now() < end) {
            m_screen = Screen();
            if (std::regex_search(m_screen, match, pattern)) return true;
            std::this_thread::sleep_for(100ms);
        }
        return false;
    }
    [[nodiscard]] bool WaitForEnd(std::chrono::seconds timeout) const {
        const auto end = std::chrono::steady_clock::now() + timeout;
        while (std::chrono::steady_clock::now() < end) {
            if (!Running()) return true;
            std::this_thread::sleep_for(100ms);
        }
        return false;
    }
    [[nodiscard]] const std::string& LastScreen() const noexcept { return m_screen; }

    // Presses the keys one by one, a player's pace apart, until the screen matches; false when the
    // keys ran out first.
    bool KeysUntil(const std::vector<std::string>& keys, const std::regex& pattern) {
        for (const std::string& key : keys) {
            m_screen = Screen();
            if (std::regex_search(m_screen, pattern)) return true;
            Keys(key);
            std::this_thread::sleep_for(KEY_PACE);
        }
        m_screen = Screen();
        return std::regex_search(m_screen, pattern);
    }

private:
    [[nodiscard]] int Run(const std::string& arguments) const {
        return std::system(("tmux -L " + m_socket + " " + arguments + " 2>/dev/null").c_str());
    }

    std::string m_socket;
    std::filesystem::path m_output;
    std::string m_screen;
    bool m_started = false;
};

TEST(TerminalGameTest, ThePlayerAcceptsTheTermsSeesTheRoadAndQuitsWithTheProgressSaved) {
    zrtest::TempFolder folder;
    const std::filesystem::path data = folder.Path() / "data";
    const std::filesystem::path errors = folder.Path() / "patrol.err";
    Tmux tmux(std::string(ZR_PATROL_PROGRAM) + " --data " + data.string() + " --offline 2>" + errors.string(),
              folder.Path());
    ASSERT_TRUE(tmux.Started());

    std::smatch match;
    ASSERT_TRUE(tmux.WaitForScreen(std::regex("([0-9])\\. \"Consent\" Consent"), match, BOOT_TIMEOUT))
        << tmux.LastScreen() << platform::Files::ReadAllText(errors).value_or("");
    tmux.Keys(match[1]);
    ASSERT_TRUE(tmux.WaitForScreen(std::regex("([0-9])\\. \"[^\"]*\" AcceptButton"), match, BOOT_TIMEOUT))
        << tmux.LastScreen() << platform::Files::ReadAllText(errors).value_or("");
    EXPECT_NE(tmux.LastScreen().find("q quit"), std::string::npos) << tmux.LastScreen();
    tmux.Keys(match[1]);

    ASSERT_TRUE(
        tmux.WaitForScreen(std::regex("Level 0 [^ ]+   Money [0-9]+   Progress \\[-+\\] 0%"), match, BOOT_TIMEOUT))
        << tmux.LastScreen() << platform::Files::ReadAllText(errors).value_or("");
    ASSERT_TRUE(tmux.WaitForScreen(std::regex("\\[POLICE\\]"), match, BOOT_TIMEOUT)) << tmux.LastScreen();
    EXPECT_NE(tmux.LastScreen().find('|'), std::string::npos);

    // Play, then aim until the scanner holds a plate (marked with stars), and let the scan fill.
    // A tap goes unheard while the start screen still fades in: a player taps again.
    ASSERT_TRUE(tmux.KeysUntil(std::vector<std::string>(TAPS, "Enter"), std::regex("\\+"))) << tmux.LastScreen();
    ASSERT_TRUE(tmux.KeysUntil(AimSweep(), std::regex("\\*[A-Z0-9 ]+\\*"))) << tmux.LastScreen();
    ASSERT_TRUE(tmux.WaitForScreen(std::regex("[0-9]\\. \"[^\"]*\" LetGoButton"), match, BOOT_TIMEOUT))
        << tmux.LastScreen();

    tmux.Keys("q");
    ASSERT_TRUE(tmux.WaitForEnd(BOOT_TIMEOUT)) << tmux.LastScreen();

    // The next boot finds the first one's progress: the terms were accepted and the boot counted.
    const zrtest::PatrolRun next =
        zrtest::RunPatrol({"--data", data.string(), "--offline", "--frames", "2"}, folder.Path());
    EXPECT_EQ(next.exitCode, 0) << next.errors;
    EXPECT_NE(next.output.find("boot 2 of install"), std::string::npos) << next.output;
    EXPECT_NE(next.output.find("terms of use accepted;"), std::string::npos) << next.output;
}

}  // namespace
