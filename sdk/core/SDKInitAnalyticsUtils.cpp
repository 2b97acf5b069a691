#include "sdk/core/SDKInitAnalyticsUtils.h"

#include <memory>
#include <utility>

#include "sdk/analytics/Events/SDKInitSchema.h"
#include "sdk/core/Umbrella.h"
#include "sdk/core/Umbrella/AnalyticsAccess.h"

namespace ZRCore {

void SDKInitAnalyticsUtils::AddInitialisedSystem(std::string systemName) {
    m_initialisedSystems.push_back(std::move(systemName));
}

std::string SDKInitAnalyticsUtils::GetInitialisedSystems() const {
    std::string report = "sdks_initialised : [";
    const std::size_t succeeded = m_initialisedSystems.empty() ? 0 : m_initialisedSystems.size() - 1;
    for (std::size_t i = 0; i < succeeded; ++i) {
        if (i > 0) report += ", ";
        report += m_initialisedSystems[i];
    }
    report += " ],sdk_failed : [";
    if (!m_initialisedSystems.empty()) report += m_initialisedSystems.back();
    return report + "]";
}

void SDKInitAnalyticsUtils::SendSDKInitEvent(bool isInitialised, std::string_view context) const {
    Umbrella::AnalyticsAccess* analytics = Umbrella::Analytics();
    if (!analytics) return;
    const auto duration = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - m_initStartTime);
    const std::string report = isInitialised ? std::string() : GetInitialisedSystems();
    analytics->AddEvent(std::make_unique<ZRAnalytics::Analytics::SDKInitSchema>(isInitialised, std::string(context),
                                                                                report, duration.count()));
}

}  // namespace ZRCore
