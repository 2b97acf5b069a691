/*
 * Stores each line the logger writes through a subscription that starts with the object. Readers
 * and the callback share one mutex, and Lines hands out a copy made under it.
 */
#pragma once
// Collects the SDK logger's lines while it lives (header-only: only the SDK's test programs link
// the logger). Lines may come from any thread.

#include <algorithm>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "sdk/base/Debugging/Debugger.h"

namespace zrtest {

class SdkLogCapture {
public:
    SdkLogCapture() = default;
    SdkLogCapture(const SdkLogCapture&) = delete;
    SdkLogCapture& operator=(const SdkLogCapture&) = delete;

    [[nodiscard]] std::vector<std::string> Lines() const {
        const std::lock_guard lock(m_mutex);
        return m_lines;
    }
    // Counts lines, not occurrences: a line holding the fragment twice adds one.
    [[nodiscard]] int Count(std::string_view fragment) const {
        const std::lock_guard lock(m_mutex);
        return static_cast<int>(std::count_if(m_lines.begin(), m_lines.end(), [fragment](const std::string& line) {
            return line.find(fragment) != std::string::npos;
        }));
    }
    // Takes no lock itself, because Count does and std::mutex must not be locked twice by one
    // thread.
    [[nodiscard]] bool Contains(std::string_view fragment) const { return Count(fragment) > 0; }
    void Clear() {
        const std::lock_guard lock(m_mutex);
        m_lines.clear();
    }

private:
    mutable std::mutex m_mutex;
    std::vector<std::string> m_lines;
    // Declared last, so that it is built after the mutex and the list its callback uses, and
    // destroyed before them.
    ZRCore::Subscription m_sink = ZRCore::Debugging::Debugger::LineWritten().Subscribe([this](const std::string& line) {
        const std::lock_guard lock(m_mutex);
        m_lines.push_back(line);
    });
};

}  // namespace zrtest
