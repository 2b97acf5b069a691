/*
 * Subscribes to the engine's messages and stores them as lines that tests can copy, search or
 * count. The mutex keeps a message arriving on another thread from changing the list during a
 * read.
 */
#include "tests/support/LogCapture.h"

#include <algorithm>

namespace zrtest {

LogCapture::LogCapture() {
    engine::Debug::SetConsoleOutput(false);
    m_subscription = engine::Debug::MessageReceived().Subscribe([this](engine::LogType type, const std::string& text) {
        std::lock_guard lock(m_mutex);
        m_lines.push_back({type, text});
    });
}

LogCapture::~LogCapture() {
    // Ends the subscription first, so no callback arrives while the members are being destroyed.
    m_subscription.Reset();
    engine::Debug::SetConsoleOutput(true);
}

std::vector<LogCapture::Line> LogCapture::Lines() const {
    std::lock_guard lock(m_mutex);
    return m_lines;
}

// Matches inside single lines, case-sensitively; an empty fragment matches as soon as one line
// exists.
bool LogCapture::Contains(std::string_view fragment) const {
    std::lock_guard lock(m_mutex);
    return std::any_of(m_lines.begin(), m_lines.end(),
                       [&](const Line& line) { return line.text.find(fragment) != std::string::npos; });
}

int LogCapture::Count(engine::LogType type) const {
    std::lock_guard lock(m_mutex);
    return static_cast<int>(std::count_if(m_lines.begin(), m_lines.end(), [&](const Line& l) { return l.type == type; }));
}

void LogCapture::Clear() {
    std::lock_guard lock(m_mutex);
    m_lines.clear();
}

}  // namespace zrtest
