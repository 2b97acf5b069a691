#pragma once
// The engine's console log. Every line goes to the subscribers of MessageReceived (the SDK's
// logger forwards from here, tests capture from here) and, unless turned off, to stderr.
// Safe to call from any thread.

#include <exception>
#include <string>
#include <string_view>

#include "platform/engine/Event.h"

namespace engine {

enum class LogType { Log, Warning, Error, Exception };

class Debug {
public:
    static void Log(std::string_view message);
    static void LogWarning(std::string_view message);
    static void LogError(std::string_view message);
    // An exception caught at an engine boundary, with what was running when it escaped.
    static void LogException(const std::exception& exception, std::string_view context);

    static void Write(LogType type, std::string_view message);

    // Raised for every line, on the thread that logged it.
    static ZRCore::Event<LogType, const std::string&>& MessageReceived();

    static void SetConsoleOutput(bool enabled);
    [[nodiscard]] static const char* TypeName(LogType type) noexcept;
};

}  // namespace engine
