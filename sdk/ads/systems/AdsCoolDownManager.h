#pragma once

#include <string>

#include "platform/engine/Event.h"
#include "sdk/ads/systems/FixedAdsCoolDownSystem.h"
#include "sdk/ads/systems/IAdsCoolDownSystem.h"
#include "sdk/ads/systems/MetricAdaptiveAdsCoolDownSystem.h"

namespace ZRAds::Ads {

// Whether an interstitial may show at a location: the fixed rules, or the adaptive ones when the
// core settings switch them on. The baked settings choose first; the first remote settings choose
// for the rest of the run and the other set stops listening. Until then both sets record.
class AdsCoolDownManager {
public:
    AdsCoolDownManager();
    AdsCoolDownManager(const AdsCoolDownManager&) = delete;
    AdsCoolDownManager& operator=(const AdsCoolDownManager&) = delete;

    [[nodiscard]] CoolDownAnswer CanShowInterstitialAtLocation(const std::string& location, bool isConsecutiveAd,
                                                               double impressionRevenue, bool isProviderNoFill,
                                                               bool skipCoolDown);

private:
    [[nodiscard]] IAdsCoolDownSystem* ChooseSystem();
    void MakeLiveChoice();

    FixedAdsCoolDownSystem m_fixedAdsCoolDownSystem;
    MetricAdaptiveAdsCoolDownSystem m_metricAdaptiveAdsCoolDownSystem;
    IAdsCoolDownSystem* m_coolDownSystem = nullptr;
    ZRCore::Subscription m_settingsUpdated;
};

}  // namespace ZRAds::Ads
