/*
 * Connects the shared ad system base to interstitials: it picks the waterfall type, the analytics
 * schema and the source of impression data. The location of the latest show request is kept and
 * goes into each schema made afterwards.
 */
#include "sdk/ads/AdSystemInterstitials.h"

#include "sdk/ads/AdsProviderInterstitialWaterfall.h"
#include "sdk/analytics/Events/AdInterstitialSchema.h"

namespace ZRAds::Ads {

void AdSystemInterstitials::InitialiseProviders(const std::vector<AdsProviderBase*>& providers) {
    FillWaterfall<AdsProviderInterstitialWaterfall>(providers);
}

std::unique_ptr<ZRAnalytics::Analytics::AdSchema> AdSystemInterstitials::GetNewAdSchema() {
    return std::make_unique<ZRAnalytics::Analytics::AdInterstitialSchema>(GetMediatorName(), m_currentAdLocation);
}

void AdSystemInterstitials::SetAdUniqueIDToSchema(ZRAnalytics::Analytics::AdSchema& schema) {
    // The member pointer selects which impression data the shared helper reads from a provider,
    // here the interstitial kind.
    SetAdUniqueIDFrom(schema, &AdsProviderBase::GetCoreInterstitialImpressionData);
}

bool AdSystemInterstitials::CanShowInterstitial(const std::string& /*location*/, bool /*skipCoolDown*/) const {
    return false;
}

void AdSystemInterstitials::TryToShowInterstitial(const std::string& location, std::function<void()> onFinish,
                                                  bool /*skipCoolDown*/) {
    // Stored before the callback runs, so a schema made inside it already carries this location.
    m_currentAdLocation = location;
    if (onFinish) onFinish();
}

}  // namespace ZRAds::Ads
