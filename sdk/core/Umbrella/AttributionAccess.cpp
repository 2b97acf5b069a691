#include "sdk/core/Umbrella/AttributionAccess.h"

#include <utility>

namespace ZRCore {

Umbrella::AttributionAccess::AttributionAccess(AttributionManager* attributionManager)
    : m_attributionManager(attributionManager) {}

void Umbrella::AttributionAccess::SendLevelAchievedEvent(int level, std::optional<float> score) {
    if (m_attributionManager) m_attributionManager->SendLevelAchievedEvent(level, score);
}

void Umbrella::AttributionAccess::SendEvent(const std::string& eventName,
                                            const std::map<std::string, std::string>& parameters, int value) {
    if (m_attributionManager) m_attributionManager->SendEvent(eventName, parameters, value);
}

void Umbrella::AttributionAccess::AttributeCrossPromoClick(
    const CrossPromoAttributionInfo* crossPromoInfo,
    AttributionManager::ClickAttributionCallback clickAttributionCallback) {
    if (m_attributionManager) {
        m_attributionManager->AttributeCrossPromoClick(crossPromoInfo, std::move(clickAttributionCallback));
    } else if (clickAttributionCallback) {
        clickAttributionCallback(false, std::nullopt);
    }
}

void Umbrella::AttributionAccess::AttributeCrossPromoImpression(const CrossPromoAttributionInfo* crossPromoInfo) {
    if (m_attributionManager) m_attributionManager->AttributeCrossPromoImpression(crossPromoInfo);
}

}  // namespace ZRCore
