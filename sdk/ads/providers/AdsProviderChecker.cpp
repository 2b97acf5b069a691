/*
 * Turns a list of provider names into pointers to the shared provider instances.
 */
#include "sdk/ads/providers/AdsProviderChecker.h"

namespace ZRAds::Ads {

std::vector<AdsProviderBase*> AdsProviderChecker::GetAvailableProviders(const std::vector<std::string>& names) const {
    // The checker keeps ownership, so these pointers must not outlive it.
    std::vector<AdsProviderBase*> available;
    for (const std::string& name : names) {
        for (const std::unique_ptr<AdsProviderBase>& provider : m_projectProviders) {
            if (provider->GetProviderName() != name) continue;
            available.push_back(provider.get());
            break;
        }
    }
    return available;
}

}  // namespace ZRAds::Ads
