#pragma once
// An output of the analytics manager: every sent event is handed to each registered provider in
// turn. A provider is a scene component that must live as long as the manager.

#include "platform/engine/MonoBehaviour.h"
#include "sdk/analytics/SentEvent.h"

namespace ZRAnalytics::Analytics {

class BaseProvider : public engine::MonoBehaviour {
public:
    virtual void StartSession() = 0;
    virtual void FlushSession() = 0;
    virtual void LogEventInternal(SentEvent& event) = 0;
    virtual void AppSuspendHasBegun(bool /*suspended*/) {}
    // Adds the provider's own parameters; called for every event before any provider receives it.
    virtual void AddProviderParameters(BaseSchema& /*event*/) {}

    // Not knowing whether other providers read the event after it, the provider keeps a copy.
    void LogEvent(BaseSchema& event) {
        SentEvent sent(event, false);
        LogEventInternal(sent);
    }
};

}  // namespace ZRAnalytics::Analytics
