#pragma once
// The one logger of the SDK and the game. Every line has the form "<system> <severity> :: <text>"
// and goes only to the crash reporter's log, which subscribes to LineWritten and drops lines until
// crash reporting has started; with no subscriber a line is lost (and not even formatted), as it is
// on a device before the crash reporter is ready. Nothing reaches the engine console.
//
// Log, Warning, Error and Assert are for the main thread; code that may run elsewhere uses the
// posting variants, which log through the main-thread dispatcher (at once when called on the main
// thread, in the next frame otherwise). The logger never throws at its caller.

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "platform/engine/Event.h"

namespace engine {
class Object;
}

namespace ZRCore::Debugging {

struct DebuggerSettingsScriptable;

class Debugger {
public:
    // Lines carry the name of the value, not the number.
    enum class Severity : std::int32_t { MESSAGE = 1, WARNING = 16, ERROR = 256 };
    // Callers pass a colour with a message; it does not change the line.
    enum class Colour : std::int32_t { WHITE = 0, RED = 1, BLUE = 2, GREEN = 3, YELLOW = 4, BLACK = 5 };

    // One system's record. Its logging switch stays off and nothing reads it: every system logs.
    struct System {
        std::string name = "DEFAULT";
        bool enableLogging = false;
    };

    // The id of the default system: "DEFAULT" in the line.
    static constexpr int DEFAULT_SYSTEM = -1;

    Debugger() = delete;

    // Builds the systems table once: the shared system names followed by the game's names, the last
    // game name left out. Until then every message goes under the default system. Then loads the
    // settings asset (DebuggerSettingsScriptable::RESOURCE_PATH). Later calls do nothing.
    static void Init(std::span<const std::string_view> gameSystemNames);

    // The record a message of that id is written under: the default system for -1, before Init,
    // and for an id outside the table.
    [[nodiscard]] static const System& GetSystem(int systemId) noexcept;
    // The settings asset Init loaded; null before Init or when there is none.
    [[nodiscard]] static std::shared_ptr<const DebuggerSettingsScriptable> Settings() noexcept;

    // The context object has no influence on the line; it is accepted as callers pass it.
    static void Log(std::string_view text, int systemId, Colour colour = Colour::WHITE,
                    const engine::Object* context = nullptr);
    static void Warning(std::string_view text, int systemId = DEFAULT_SYSTEM, const engine::Object* context = nullptr);
    // Always under the default system.
    static void Error(std::string_view text, const engine::Object* context = nullptr);
    static void Assert(bool condition, std::string_view text);

    // The context object stays behind: it may be gone by the time the message is logged.
    static void LogSync(std::string text, int systemId, Colour colour = Colour::WHITE,
                        const engine::Object* context = nullptr);
    static void WarningSync(std::string text, int systemId = DEFAULT_SYSTEM, const engine::Object* context = nullptr);
    static void ErrorSync(std::string text, const engine::Object* context = nullptr);

    // Every line written, on the thread that logged it. The crash reporter's log subscribes here.
    [[nodiscard]] static ZRCore::Event<const std::string&>& LineWritten();
};

}  // namespace ZRCore::Debugging
