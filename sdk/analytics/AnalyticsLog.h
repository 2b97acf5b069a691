#pragma once

#include <string_view>

#include "sdk/base/Debugging/Debugger.h"
#include "sdk/base/Debugging/SharedSystems.h"

namespace ZRAnalytics::Analytics {

// Whether anyone reads the log: a line nobody reads is lost, so lines that carry a whole event's
// JSON are built only then.
inline bool AnalyticsLogIsRead() { return ZRCore::Debugging::Debugger::LineWritten().HasSubscribers(); }

// Messages of the analytics pipeline go under its logger system; its errors carry none.
inline void LogAnalytics(std::string_view text) { ZRCore::Debugging::Debugger::Log(text, SharedSystems::ANALYTICS_V2); }

}  // namespace ZRAnalytics::Analytics
