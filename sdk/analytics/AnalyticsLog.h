#pragma once

#include <string_view>

#include "sdk/services/Debugging/Debugger.h"
#include "sdk/services/Debugging/SharedSystems.h"

namespace ZRAnalytics::Analytics {

// Messages of the analytics pipeline go under its logger system; its errors carry none.
inline void LogAnalytics(std::string_view text) {
    ZRCore::Debugging::Debugger::Log(text, SharedSystems::ANALYTICS_V2);
}

}  // namespace ZRAnalytics::Analytics
