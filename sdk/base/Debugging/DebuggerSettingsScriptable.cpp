/*
 * Builds the default switch list, one enabled entry per shared system.
 */
#include "sdk/base/Debugging/DebuggerSettingsScriptable.h"

#include <algorithm>

namespace ZRCore::Debugging {

std::vector<DebuggerSetting> DebuggerSettingsScriptable::EnabledForEverySharedSystem() {
    std::vector<DebuggerSetting> settings;
    settings.reserve(SharedSystems::NAMES.size());
    for (std::size_t id = 0; id < SharedSystems::NAMES.size(); ++id)
        settings.push_back({static_cast<SharedSystems::Systems>(id), true});
    // After this an entry's position is no longer its system id: ADS, id 19, comes first. Look
    // entries up by m_debugSystem.
    std::sort(settings.begin(), settings.end(),
              [](const DebuggerSetting& a, const DebuggerSetting& b) { return a.SystemName() < b.SystemName(); });
    return settings;
}

}  // namespace ZRCore::Debugging
