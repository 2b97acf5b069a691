#pragma once
// The logger's settings asset: a logging switch per system and the debug console flag. The logger
// loads it at Init and keeps it, but applies none of its switches: every system logs.

#include <vector>

#include "platform/engine/records/Reflection.h"
#include "sdk/base/Debugging/DebuggerSetting.h"

namespace ZRCore::Debugging {

struct DebuggerSettingsScriptable {
    static constexpr const char* RESOURCE_PATH = "DebuggerSettings/DebuggerSettings";

    // A fresh asset: one enabled switch per shared system, sorted by system name.
    std::vector<DebuggerSetting> m_debuggerSettings = EnabledForEverySharedSystem();
    bool m_debugConsoleEnabled = true;

    void SetAllEnabled(bool value) {
        for (DebuggerSetting& setting : m_debuggerSettings) setting.m_isEnabled = value;
    }

    ZR_FIELDS(m_debuggerSettings, m_debugConsoleEnabled)

private:
    [[nodiscard]] static std::vector<DebuggerSetting> EnabledForEverySharedSystem();
};

}  // namespace ZRCore::Debugging
