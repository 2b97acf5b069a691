/*
 * Runs the game frame by frame against a curses screen, turning key presses into touches and
 * drawing the result as text. Play owns the loop: it runs an engine frame, takes due pauses, ends
 * the last tap, hands the waiting keys to HandleKey, and redraws when enough time has passed. Key
 * handlers act through m_hands and leave a message in m_status, which the next Draw shows. The
 * curses session must be open before a key is read or anything is drawn, so Play creates it first
 * and it outlives the loop.
 */
#include "TerminalGame.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "GameReadout.h"
#include "Phone.h"
#include "RoadSnapshot.h"
#include "RoadView.h"
#include "StopRequest.h"
#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Time.h"
#include "platform/engine/ui/Inspector.h"

// Last: its macros would rewrite names in the headers above.
#include <curses.h>

namespace {

// The layout of an 80 x 24 terminal.
constexpr int ROAD_TOP = 2;
constexpr int ROAD_WIDTH = 34;
constexpr int ROAD_HEIGHT = 20;
// Column 35 holds the divider, so the panel starts at column 36 and has the remaining 44 of the
// 80.
constexpr int PANEL_LEFT = ROAD_WIDTH + 2;
constexpr int PANEL_WIDTH = 80 - PANEL_LEFT;
// The road takes rows 2 to 21, which leaves row 22 for the status and row 23, the last of 24, for
// the keys.
constexpr int STATUS_ROW = ROAD_TOP + ROAD_HEIGHT;
constexpr int KEYS_ROW = STATUS_ROW + 1;
constexpr int PROGRESS_CELLS = 20;
// Arrow keys arrive as escape sequences; a short wait keeps a lone Escape from lagging.
constexpr int ESCAPE_DELAY_MS = 25;
constexpr const char* KEYS = "1-9,0 press   enter tap   arrows aim   space pedal   q quit";

// The clamp keeps both cell counts between 0 and 20; a negative one would turn into a huge string
// length. A bar of 0.37 gives 7.4, rounded to 7 '#' and 13 '-', and prints 37%.
std::string HudLine() {
    const float bar = std::clamp(GameReadout::ProgressBar(), 0.0f, 1.0f);
    const int filled = static_cast<int>(std::lround(bar * PROGRESS_CELLS));
    return fmt::format("Level {} {}   Money {}   Progress [{}{}] {:.0f}%", GameReadout::LevelIndex(),
                       GameReadout::LevelId(), GameReadout::Money(), std::string(static_cast<std::size_t>(filled), '#'),
                       std::string(static_cast<std::size_t>(PROGRESS_CELLS - filled), '-'), bar * 100.0f);
}

// On one line.
std::string Flat(std::string text) {
    std::ranges::replace(text, '\n', ' ');
    return text;
}

// Without a slash, rfind gives npos and adding 1 wraps to 0, so the whole path comes back. The
// view points into the caller's path.
std::string_view LastPart(std::string_view path) { return path.substr(path.rfind('/') + 1); }

// The screen's buttons, numbered from 1 as Inspector::Describe numbers them, each named by the
// last part of its path; then its texts.
std::vector<std::string> ScreenPanel() {
    std::vector<std::string> lines{"Buttons:"};
    int number = 0;
    for (const auto& button : engine::ui::Inspector::Buttons())
        lines.push_back(fmt::format("{:>2}. \"{}\" {}{}", ++number, Flat(button.label), LastPart(button.path),
                                    button.interactable ? "" : " (off)"));
    lines.push_back("Texts:");
    for (const auto& text : engine::ui::Inspector::VisibleTexts())
        lines.push_back(fmt::format("  \"{}\"", Flat(text.text)));
    return lines;
}

// Cuts the text at width bytes, so a long label cannot run into the next column or wrap.
void Print(int row, int column, const std::string& text, int width) { mvaddnstr(row, column, text.c_str(), width); }

// The terminal in the game's mode while the object lives, given back as it was at the end.
class CursesSession {
public:
    // Unlike initscr, which ends the process, newterm answers null for a terminal it cannot drive.
    CursesSession() : m_screen(newterm(nullptr, stdout, stdin)) {
        // Without a screen there is no stdscr to set modes on.
        if (!m_screen) return;
        cbreak();
        noecho();
        keypad(stdscr, TRUE);
        // Makes getch return ERR at once when no key waits; the key loop in Play ends on that and
        // would otherwise stall the game.
        nodelay(stdscr, TRUE);
        curs_set(0);
        set_escdelay(ESCAPE_DELAY_MS);
    }
    ~CursesSession() {
        if (!m_screen) return;
        // Restoring the terminal needs the screen, so endwin comes before delscreen.
        endwin();
        delscreen(m_screen);
    }
    // A copy would end and delete the same screen twice.
    CursesSession(const CursesSession&) = delete;
    CursesSession& operator=(const CursesSession&) = delete;

    [[nodiscard]] bool Ready() const noexcept { return m_screen != nullptr; }

private:
    SCREEN* m_screen;
};

}  // namespace

// Both arguments are kept by reference and must outlive this object.
TerminalGame::TerminalGame(const PatrolOptions& options, const StartupFailure& failure)
    : m_options(options), m_failure(failure), m_pauses(options.pauseAt) {
    // The engine's console lines would be drawn over the game; --log still writes the SDK's.
    engine::Debug::SetConsoleOutput(false);
}

// Whichever limit is reached first ends the run; with neither set, this never does. A limit of 5
// frames lets frames 0 to 4 run.
bool TerminalGame::TimeIsUp(int frame) const {
    return (m_options.frames && frame >= *m_options.frames) ||
           (m_options.seconds && engine::Time::unscaledTime() >= *m_options.seconds);
}

int TerminalGame::Play() {
    const CursesSession terminal;
    if (!terminal.Ready()) {
        std::fprintf(stderr, "patrol: cannot draw on this terminal (TERM=%s)\n",
                     std::getenv("TERM") ? std::getenv("TERM") : "");
        Phone::GoToBackground();
        engine::PlayerPrefs::Save();
        return TERMINAL_EXIT_CODE;
    }
    // One interval in the past, so the first frame is drawn even at time 0.
    float drawnAt = -REDRAW_SECONDS;
    for (int frame = 0; !StopRequest::Requested() && !engine::Application::IsQuitRequested() && !m_failure.Get();
         ++frame) {
        if (TimeIsUp(frame)) break;
        engine::Engine::RunFrame();
        const float now = engine::Time::unscaledTime();
        if (frame == 0) engine::Engine::SetFocus(true);
        m_pauses.TakeDue(now);
        // A tap's finger goes up in the frame after it went down.
        m_hands.EndTap();
        // Takes every key that queued up since the last frame. It follows EndTap, so a finger put
        // down here stays down through the next engine frame.
        for (int key = getch(); key != ERR; key = getch()) HandleKey(key, now);
        if (m_hands.Aiming() && now - m_lastArrowAt > AIM_HOLD_SECONDS) m_hands.LiftAim();
        if (now - drawnAt >= REDRAW_SECONDS) {
            Draw();
            drawnAt = now;
        }
    }
    // Fingers still down, such as a held pedal, are lifted before the game goes to the background
    // and its preferences are saved.
    m_hands.LiftAll();
    Phone::GoToBackground();
    engine::PlayerPrefs::Save();
    return 0;
}

void TerminalGame::HandleKey(int key, float now) {
    // Vertical steps also use the width, so an arrow moves the aim equally far in each direction:
    // 20 pixels on a screen 1000 wide.
    const float step = AIM_STEP * static_cast<float>(engine::Screen::width());
    switch (key) {
        case KEY_LEFT:
            Nudge(-step, 0.0f, now);
            break;
        case KEY_RIGHT:
            Nudge(step, 0.0f, now);
            break;
        case KEY_UP:
            Nudge(0.0f, step, now);
            break;
        case KEY_DOWN:
            Nudge(0.0f, -step, now);
            break;
        case ' ':
            // A terminal reports presses but no releases, so space toggles the pedal.
            if (m_hands.HoldingPedal()) {
                m_hands.LetGoOfPedal();
                m_status = "let go of the pedal";
            } else {
                m_status = m_hands.HoldPedal() ? "holding the pedal" : "no pedal on the screen";
            }
            break;
        case '\n':
        case '\r':
        case KEY_ENTER:
            // A tap in the middle of the screen, where no button lies: the start screen's play.
            m_hands.Tap({static_cast<float>(engine::Screen::width()) / 2.0f,
                         static_cast<float>(engine::Screen::height()) / 2.0f});
            m_status = "tapped the screen";
            break;
        case 'q':
            // Only sets the request; the loop in Play sees it before starting another frame.
            StopRequest::Request();
            break;
        default:
            if (key >= '0' && key <= '9') PressButton(key == '0' ? 10 : key - '0');
            break;
    }
}

void TerminalGame::PressButton(int number) {
    const auto buttons = engine::ui::Inspector::Buttons();
    // HandleKey passes 1 to 10, so only the upper end needs a check before number - 1 is used as
    // an index.
    if (number > static_cast<int>(buttons.size())) {
        m_status = fmt::format("no button {}", number);
        return;
    }
    const auto& button = buttons[static_cast<std::size_t>(number - 1)];
    m_status = Hands::Press(button.path) ? fmt::format("pressed {} \"{}\"", number, button.label)
                                         : fmt::format("button {} cannot be pressed", number);
}

void TerminalGame::Nudge(float x, float y, float now) {
    // Noted even if the nudge fails, which does no harm because Play checks Aiming first.
    m_lastArrowAt = now;
    if (!m_hands.NudgeAim({x, y})) m_status = "nothing to aim on the screen";
}

void TerminalGame::Draw() const {
    // Curses collects the whole picture in memory and refresh sends just the changes, so clearing
    // each time does not flicker.
    erase();
    Print(0, 0, HudLine(), 80);
    const std::vector<std::string> road = RoadView::Render(RoadSnapshot::Now(), ROAD_WIDTH, ROAD_HEIGHT);
    for (int row = 0; row < ROAD_HEIGHT; ++row) {
        Print(ROAD_TOP + row, 0, road[static_cast<std::size_t>(row)], ROAD_WIDTH);
        Print(ROAD_TOP + row, ROAD_WIDTH + 1, "|", 1);
    }
    const std::vector<std::string> screen = ScreenPanel();
    // Lines past the twentieth are dropped; texts come after the buttons, so they go first.
    for (int row = 0; row < ROAD_HEIGHT && row < static_cast<int>(screen.size()); ++row)
        Print(ROAD_TOP + row, PANEL_LEFT, screen[static_cast<std::size_t>(row)], PANEL_WIDTH);
    Print(STATUS_ROW, 0, m_status, 80);
    Print(KEYS_ROW, 0, KEYS, 80);
    refresh();
}
