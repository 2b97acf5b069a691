#include "sdk/core/Umbrella/AnalyticsAccess.h"

#include <utility>

namespace ZRCore {

Umbrella::AnalyticsAccess::AnalyticsAccess(AnalyticsManager* analyticsManager,
                                           ZRAnalytics::Analytics::EventValidator* eventValidator)
    : m_analyticsManager(analyticsManager), m_eventValidator(eventValidator) {}

void Umbrella::AnalyticsAccess::FlushSession() { m_analyticsManager->FlushSession(); }

void Umbrella::AnalyticsAccess::AddEvent(std::unique_ptr<ClosedSchema> event) {
    m_analyticsManager->AddInstantEvent(std::move(event));
}

void Umbrella::AnalyticsAccess::AddEvent(std::unique_ptr<OpenSchema> event) {
    m_analyticsManager->AddOpenEvent(std::move(event));
}

void Umbrella::AnalyticsAccess::AddDebugEvent(std::unique_ptr<OpenSchema> event) {
    m_analyticsManager->AddOpenDebugEvent(std::move(event));
}

int Umbrella::AnalyticsAccess::AddEventWithKey(std::unique_ptr<OpenSchema> event) {
    return m_analyticsManager->AddOpenEventWithKey(std::move(event));
}

int Umbrella::AnalyticsAccess::AddDebugEventWithKey(std::unique_ptr<OpenSchema> event) {
    return m_analyticsManager->AddOpenDebugEventWithKey(std::move(event));
}

}  // namespace ZRCore
