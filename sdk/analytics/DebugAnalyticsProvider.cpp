/*
 * Forwards an event's table to the subscribers of one static event.
 */
#include "sdk/analytics/DebugAnalyticsProvider.h"

namespace ZRAnalytics::Analytics {

ZRCore::Event<const ParameterTable&>& DebugAnalyticsProvider::DebugAnalyticSent() {
    // Built on first use, so listeners can subscribe before a provider exists.
    static ZRCore::Event<const ParameterTable&> s_event;
    return s_event;
}

void DebugAnalyticsProvider::LogEventInternal(SentEvent& event) {
    if (!DebugAnalyticSent().HasSubscribers()) return;
    DebugAnalyticSent().Invoke(event.Table());
}

}  // namespace ZRAnalytics::Analytics
