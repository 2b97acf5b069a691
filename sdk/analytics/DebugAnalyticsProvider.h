#pragma once

#include "platform/engine/Event.h"
#include "sdk/analytics/BaseProvider.h"
#include "sdk/analytics/BaseSchema.h"

namespace ZRAnalytics::Analytics {

// Hands every event's table to debug listeners, when there are any.
class DebugAnalyticsProvider : public BaseProvider {
public:
    [[nodiscard]] static ZRCore::Event<const ParameterTable&>& DebugAnalyticSent();

    void StartSession() override {}
    void FlushSession() override {}
    void LogEventInternal(SentEvent& event) override;
};

}  // namespace ZRAnalytics::Analytics
