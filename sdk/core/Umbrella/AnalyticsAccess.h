#pragma once

#include <concepts>
#include <memory>

#include "sdk/analytics/AnalyticsManager.h"
#include "sdk/analytics/ClosedSchema.h"
#include "sdk/analytics/EventValidator.h"
#include "sdk/analytics/OpenSchema.h"
#include "sdk/core/Umbrella.h"

namespace ZRCore {

// The analytics part of the facade; it requires its analytics manager. Each operation maps one to
// one onto the manager, which takes ownership of every event handed to it.
class Umbrella::AnalyticsAccess {
public:
    using AnalyticsManager = ZRAnalytics::Analytics::AnalyticsManager;
    using ClosedSchema = ZRAnalytics::Analytics::ClosedSchema;
    using OpenSchema = ZRAnalytics::Analytics::OpenSchema;

    AnalyticsAccess(AnalyticsManager* analyticsManager, ZRAnalytics::Analytics::EventValidator* eventValidator);

    [[nodiscard]] ZRAnalytics::Analytics::EventValidator* EventValidator() const noexcept { return m_eventValidator; }

    void FlushSession();
    // Sends the event at once.
    void AddEvent(std::unique_ptr<ClosedSchema> event);
    // Opens the event.
    void AddEvent(std::unique_ptr<OpenSchema> event);
    void AddDebugEvent(std::unique_ptr<OpenSchema> event);
    // The key the event stays open under.
    int AddEventWithKey(std::unique_ptr<OpenSchema> event);
    int AddDebugEventWithKey(std::unique_ptr<OpenSchema> event);

    template <std::derived_from<OpenSchema> T>
    [[nodiscard]] T* GetOrJoinEvent() {
        return m_analyticsManager->GetOpenOrJoinEvent<T>();
    }
    template <std::derived_from<OpenSchema> T>
    [[nodiscard]] T* GetOrJoinEventWithKey(int key) {
        return m_analyticsManager->GetOpenOrJoinEventWithKey<T>(key);
    }
    template <std::derived_from<OpenSchema> T>
    void CloseEvent() {
        m_analyticsManager->CloseOpenEvent<T>();
    }
    template <std::derived_from<OpenSchema> T>
    void CloseEventWithKey(int key) {
        m_analyticsManager->CloseOpenEventWithKey<T>(key);
    }

private:
    AnalyticsManager* m_analyticsManager;
    ZRAnalytics::Analytics::EventValidator* m_eventValidator;
};

}  // namespace ZRCore
