#pragma once
// An output of the analytics manager: every sent event is handed to each registered provider in
// turn. A provider is a scene component that must live as long as the manager.

#include "platform/engine/MonoBehaviour.h"

namespace ZRAnalytics::Analytics {

class BaseSchema;

class BaseProvider : public engine::MonoBehaviour {
public:
    virtual void StartSession() = 0;
    virtual void FlushSession() = 0;
    virtual void LogEventInternal(BaseSchema& event) = 0;
    virtual void AppSuspendHasBegun(bool /*suspended*/) {}
    // Adds the provider's own parameters; called for every event before any provider receives it.
    virtual void AddProviderParameters(BaseSchema& /*event*/) {}

    void LogEvent(BaseSchema& event) { LogEventInternal(event); }
};

}  // namespace ZRAnalytics::Analytics
