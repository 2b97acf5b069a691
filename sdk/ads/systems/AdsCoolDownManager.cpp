/*
 * Forwards each interstitial question to one of two cooldown systems through m_coolDownSystem,
 * which points into this object and is never null. The constructor picks a system at once, then
 * makes the final choice or waits for the settings event to make it.
 */
#include "sdk/ads/systems/AdsCoolDownManager.h"

#include <memory>

#include "sdk/ads/systems/InterstitialLocationLookup.h"
#include "sdk/core/Umbrella/GameSettingsAccess.h"
#include "sdk/settings/GameSettingsEvents.h"

namespace ZRAds::Ads {

// The initialiser may take the systems' addresses because both are declared before the pointer.
AdsCoolDownManager::AdsCoolDownManager() : m_coolDownSystem(ChooseSystem()) {
    const ZRCore::Umbrella::GameSettingsAccess* access = ZRCore::Umbrella::GameSettings();
    if (access && access->HasRemoteSettings())
        MakeLiveChoice();
    else
        m_settingsUpdated = ZRGameSettings::GameSettingsEvents::GameSettingsUpdated().Subscribe([this] { MakeLiveChoice(); });
}

CoolDownAnswer AdsCoolDownManager::CanShowInterstitialAtLocation(const std::string& location, bool isConsecutiveAd,
                                                                 double impressionRevenue, bool isProviderNoFill,
                                                                 bool skipCoolDown) {
    return m_coolDownSystem->CheckIntLocationAndCoolDown(location, isConsecutiveAd, impressionRevenue,
                                                         isProviderNoFill, skipCoolDown);
}

// Missing core settings select the fixed rules.
IAdsCoolDownSystem* AdsCoolDownManager::ChooseSystem() {
    const std::shared_ptr<ZRGameSettings::GameSettings> settings = InterstitialLocationLookup::CoreSettings();
    if (settings && settings->Ads().EnableMetricAdaptiveAdSystem()) return &m_metricAdaptiveAdsCoolDownSystem;
    return &m_fixedAdsCoolDownSystem;
}

void AdsCoolDownManager::MakeLiveChoice() {
    m_coolDownSystem = ChooseSystem();
    if (m_coolDownSystem == &m_fixedAdsCoolDownSystem)
        m_metricAdaptiveAdsCoolDownSystem.Dispose();
    else
        m_fixedAdsCoolDownSystem.Dispose();
    // Comes last, since this method may be running inside the handler that the reset drops.
    m_settingsUpdated.Reset();
}

}  // namespace ZRAds::Ads
