/*
 * Passes each attribution call on to the single provider it holds through the base interface, so
 * callers never depend on the concrete type. Pauses, levels, events and impressions are dropped
 * when there is no provider, while a click still gets its answer.
 */
#include "sdk/analytics/Attribution/AttributionManager.h"

#include <utility>

#include "sdk/analytics/Attribution/AppsFlyerProvider.h"

namespace ZRAttribution::Attribution {

AttributionManager::AttributionManager() = default;

AttributionManager::~AttributionManager() = default;

void AttributionManager::Initialise() { CreateAttributionProvider(); }

void AttributionManager::CreateAttributionProvider() {
    // The new provider is built before the assignment destroys an earlier one, so a repeated
    // Initialise replaces it. The pointer is set before the provider's own Initialise runs.
    m_providerBase = std::make_unique<AppsFlyerProvider>();
    m_providerBase->Initialise();
}

void AttributionManager::DoOnApplicationPause(bool pause) {
    if (m_providerBase) m_providerBase->DoOnApplicationPause(pause);
}

void AttributionManager::SendLevelAchievedEvent(int level, std::optional<float> score) {
    if (m_providerBase) m_providerBase->SendLevelAchievedEvent(level, score);
}

void AttributionManager::SendEvent(const std::string& eventName, const ProviderBase::Parameters& parameters,
                                   int value) {
    if (m_providerBase) m_providerBase->SendEvent(eventName, parameters, value);
}

void AttributionManager::AttributeCrossPromoClick(const CrossPromoAttributionInfo* crossPromoInfo,
                                                  ClickAttributionCallback clickAttributionCallback) {
    // The callback is moved only in the branch with a provider, so the other branch can still call
    // it. An empty callback is tested first because calling one throws.
    if (m_providerBase)
        m_providerBase->AttributeCrossPromoClick(crossPromoInfo, std::move(clickAttributionCallback));
    else if (clickAttributionCallback)
        clickAttributionCallback(false, std::nullopt);
}

void AttributionManager::AttributeCrossPromoImpression(const CrossPromoAttributionInfo* crossPromoInfo) {
    if (m_providerBase) m_providerBase->AttributeCrossPromoImpression(crossPromoInfo);
}

}  // namespace ZRAttribution::Attribution
