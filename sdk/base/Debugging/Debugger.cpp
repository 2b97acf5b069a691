#include "sdk/base/Debugging/Debugger.h"

#include <utility>
#include <vector>

#include "platform/engine/Debug.h"
#include "platform/engine/Format.h"
#include "platform/engine/Guarded.h"
#include "platform/engine/Resources.h"
#include "sdk/base/Debugging/DebuggerSettingsScriptable.h"
#include "sdk/base/Debugging/SharedSystems.h"
#include "sdk/base/Utils/ActionsDispatcher.h"

namespace ZRCore::Debugging {
namespace {

// System records by id; empty until Init, which always fills it.
std::vector<Debugger::System> s_systems;
std::shared_ptr<const DebuggerSettingsScriptable> s_settings;

[[nodiscard]] std::string_view SeverityName(Debugger::Severity severity) noexcept {
    switch (severity) {
        case Debugger::Severity::MESSAGE:
            return "MESSAGE";
        case Debugger::Severity::WARNING:
            return "WARNING";
        case Debugger::Severity::ERROR:
            return "ERROR";
    }
    return "MESSAGE";
}

void Write(Debugger::Severity severity, int systemId, std::string_view text) {
    // A line nobody reads is lost anyway; formatting it would only cost the caller.
    if (!Debugger::LineWritten().HasSubscribers()) return;
    const std::string line =
        ZRCore::Format("{0} {1} :: {2}", Debugger::GetSystem(systemId).name, SeverityName(severity), text);
    // A failing log must not take down the code that logged.
    engine::Guarded("Debugger", "a log line's handler", [&line] { Debugger::LineWritten().Invoke(line); });
}

}  // namespace

void Debugger::Init(std::span<const std::string_view> gameSystemNames) {
    if (!s_systems.empty()) return;
    std::vector<std::string> names(SharedSystems::NAMES.begin(), SharedSystems::NAMES.end());
    names.insert(names.end(), gameSystemNames.begin(), gameSystemNames.end());
    // The table is one record short of the names, so the last game name has none and its messages
    // go under the default system. The launch passes the shared list itself: ids 53 on repeat it.
    names.pop_back();
    s_systems.reserve(names.size());
    for (std::string& name : names) s_systems.push_back({std::move(name)});
    // Kept as loaded: its switches are not applied, so every system goes on logging.
    s_settings = engine::Resources::Load<DebuggerSettingsScriptable>(DebuggerSettingsScriptable::RESOURCE_PATH);
}

const Debugger::System& Debugger::GetSystem(int systemId) noexcept {
    // An id outside the table (no caller passes one) keeps its message under the default system
    // rather than losing it.
    static const System defaultSystem;
    if (systemId < 0 || static_cast<std::size_t>(systemId) >= s_systems.size()) return defaultSystem;
    return s_systems[static_cast<std::size_t>(systemId)];
}

std::shared_ptr<const DebuggerSettingsScriptable> Debugger::Settings() noexcept { return s_settings; }

void Debugger::Log(std::string_view text, int systemId, Colour /*colour*/, const engine::Object* /*context*/) {
    Write(Severity::MESSAGE, systemId, text);
}

void Debugger::Warning(std::string_view text, int systemId, const engine::Object* /*context*/) {
    Write(Severity::WARNING, systemId, text);
}

void Debugger::Error(std::string_view text, const engine::Object* /*context*/) {
    Write(Severity::ERROR, DEFAULT_SYSTEM, text);
}

void Debugger::Assert(bool condition, std::string_view text) {
    if (!condition) Error(text);
}

void Debugger::LogSync(std::string text, int systemId, Colour colour, const engine::Object* /*context*/) {
    Utils::ActionsDispatcher::RunOnMainThread(
        [text = std::move(text), systemId, colour] { Log(text, systemId, colour); });
}

void Debugger::WarningSync(std::string text, int systemId, const engine::Object* /*context*/) {
    Utils::ActionsDispatcher::RunOnMainThread([text = std::move(text), systemId] { Warning(text, systemId); });
}

void Debugger::ErrorSync(std::string text, const engine::Object* /*context*/) {
    Utils::ActionsDispatcher::RunOnMainThread([text = std::move(text)] { Error(text); });
}

ZRCore::Event<const std::string&>& Debugger::LineWritten() {
    static ZRCore::Event<const std::string&> event;
    return event;
}

}  // namespace ZRCore::Debugging
