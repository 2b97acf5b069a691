#pragma once

#include <memory>
#include <string>
#include <vector>

#include "sdk/ads/providers/AdsProviderBase.h"

namespace ZRAds::Ads {

// One instance of every provider class of the program, shared by all ad systems: a provider that
// several systems use is one object.
class AdsProviderChecker {
public:
    AdsProviderChecker() : m_projectProviders(AdsProviderBase::GetAllProjectProviders()) {}

    // For each name in order, the first provider of that exact name; a name without a provider adds
    // nothing, a name listed twice adds its provider twice.
    [[nodiscard]] std::vector<AdsProviderBase*> GetAvailableProviders(const std::vector<std::string>& names) const;

private:
    std::vector<std::unique_ptr<AdsProviderBase>> m_projectProviders;
};

}  // namespace ZRAds::Ads
