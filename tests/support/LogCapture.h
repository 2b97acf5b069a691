#pragma once
// Collects the engine's log lines while it lives, so a test can check what was reported.

#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Debug.h"

namespace zrtest {

class LogCapture {
public:
    struct Line {
        engine::LogType type;
        std::string text;
    };

    // Console output is muted while the capture lives; lines still reach the capture.
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    [[nodiscard]] std::vector<Line> Lines() const;
    [[nodiscard]] bool Contains(std::string_view fragment) const;
    [[nodiscard]] int Count(engine::LogType type) const;
    void Clear();

private:
    mutable std::mutex m_mutex;
    std::vector<Line> m_lines;
    ZRCore::Subscription m_subscription;
};

}  // namespace zrtest
