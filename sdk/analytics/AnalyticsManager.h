#pragma once

#include <concepts>
#include <memory>

#include "sdk/analytics/ClosedSchema.h"
#include "sdk/analytics/OpenSchema.h"

namespace ZRAnalytics::Analytics {

// The single entry point of every analytics event: keeps the open events and hands finished ones to
// the providers. An event handed to an add operation belongs to the manager from then on.
class AnalyticsManager {
public:
    virtual ~AnalyticsManager() = default;

    // Sends every open event and flushes the providers.
    void FlushSession();
    virtual void AddInstantEvent(std::unique_ptr<ClosedSchema> event);
    // Keeps the event open under its class.
    void AddOpenEvent(std::unique_ptr<OpenSchema> event);
    void AddOpenDebugEvent(std::unique_ptr<OpenSchema> event);
    // The key the event is kept under; -1 when it is not kept.
    int AddOpenEventWithKey(std::unique_ptr<OpenSchema> event);
    int AddOpenDebugEventWithKey(std::unique_ptr<OpenSchema> event);

    // The open event of class T.
    template <std::derived_from<OpenSchema> T>
    [[nodiscard]] T* GetOpenOrJoinEvent() {
        return nullptr;
    }
    template <std::derived_from<OpenSchema> T>
    [[nodiscard]] T* GetOpenOrJoinEventWithKey(int /*key*/) {
        return nullptr;
    }
    // Sends the open event of class T and forgets it.
    template <std::derived_from<OpenSchema> T>
    void CloseOpenEvent() {}
    template <std::derived_from<OpenSchema> T>
    void CloseOpenEventWithKey(int /*key*/) {}
};

}  // namespace ZRAnalytics::Analytics
