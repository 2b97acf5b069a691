/*
 * Holds one licence check's event between its two calls: SetDriverName opens it, replacing one
 * still open, and Send completes and drops it.
 */
#include "game/analytics/LicenseAnalytics.h"

#include <utility>

void LicenseAnalytics::SetDriverName(std::string driverName) {
    m_event.emplace(std::string(EVENT_NAME));
    m_event->AddIntParam(0, AnalyticsObjectBase::Level());
    m_event->AddStringParam(0, std::move(driverName));
}

void LicenseAnalytics::Send(bool correctChoice, std::string choice) {
    if (!m_event) return;
    m_event->AddBoolParam(0, correctChoice);
    m_event->AddStringParam(1, std::move(choice));
    m_event->Close();
    m_event.reset();
}
