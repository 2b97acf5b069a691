/*
 * Funnels the log calls through Write, which prints the line to stderr if console output is on and
 * then raises MessageReceived. An atomic flag switches the printing and a mutex keeps printed
 * lines whole.
 */
#include "platform/engine/Debug.h"

#include <atomic>
#include <cstdio>
#include <mutex>

#include "platform/engine/Exceptions.h"

namespace engine {
namespace {
std::atomic<bool> s_consoleOutput{true};
std::mutex s_consoleMutex;
}  // namespace

void Debug::Log(std::string_view message) { Write(LogType::Log, message); }
void Debug::LogWarning(std::string_view message) { Write(LogType::Warning, message); }
void Debug::LogError(std::string_view message) { Write(LogType::Error, message); }

// Builds "Type: text (in context)"; an empty context drops the bracketed part.
void Debug::LogException(const std::exception& exception, std::string_view context) {
    std::string line(ZRCore::ExceptionTypeName(exception));
    line += ": ";
    line += exception.what();
    if (!context.empty()) {
        line += " (in ";
        line += context;
        line += ')';
    }
    Write(LogType::Exception, line);
}

void Debug::Write(LogType type, std::string_view message) {
    // The copy supplies the terminating null that "%s" needs and the std::string that handlers
    // take.
    const std::string line(message);
    if (s_consoleOutput.load(std::memory_order_relaxed)) {
        std::lock_guard lock(s_consoleMutex);
        std::fprintf(stderr, "[%s] %s\n", TypeName(type), line.c_str());
    }
    // Raised after the console lock is released, so a handler that logs does not block on that
    // mutex.
    MessageReceived().Invoke(type, line);
}

ZRCore::Event<LogType, const std::string&>& Debug::MessageReceived() {
    static ZRCore::Event<LogType, const std::string&> event;
    return event;
}

void Debug::SetConsoleOutput(bool enabled) { s_consoleOutput.store(enabled, std::memory_order_relaxed); }

const char* Debug::TypeName(LogType type) noexcept {
    switch (type) {
        case LogType::Log: return "Log";
        case LogType::Warning: return "Warning";
        case LogType::Error: return "Error";
        case LogType::Exception: return "Exception";
    }
    return "Log";
}

}  // namespace engine
