#pragma once

#include <string_view>

#include "platform/engine/records/Reflection.h"
#include "sdk/base/Debugging/SharedSystems.h"

namespace ZRCore::Debugging {

// One system's logging switch, as the debug bucket and the logger's settings asset keep it.
struct DebuggerSetting {
    SharedSystems::Systems m_debugSystem = SharedSystems::Systems{};
    bool m_isEnabled = false;

    // The enum name of the system; empty for a value outside the table.
    [[nodiscard]] std::string_view SystemName() const noexcept {
        const auto index = static_cast<std::size_t>(m_debugSystem);
        return index < SharedSystems::NAMES.size() ? SharedSystems::NAMES[index] : std::string_view{};
    }
    [[nodiscard]] DebuggerSetting Clone() const { return *this; }

    ZR_FIELDS(m_debugSystem, m_isEnabled)
};

}  // namespace ZRCore::Debugging
