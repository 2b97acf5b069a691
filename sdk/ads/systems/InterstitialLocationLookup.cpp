/*
 * Finds the settings record of an interstitial location for the checks that decide whether an ad
 * may show. A check takes the settings from CoreSettings, passes their interstitial section to
 * Find, and answers with LocationNotFound when no record comes back.
 */
#include "sdk/ads/systems/InterstitialLocationLookup.h"

#include <algorithm>

#include "sdk/ads/systems/AdRejectionCauses.h"
#include "sdk/base/Debugging/Debugger.h"
#include "sdk/core/Umbrella/GameSettingsAccess.h"

namespace ZRAds::Ads {

std::shared_ptr<ZRGameSettings::GameSettings> InterstitialLocationLookup::CoreSettings() {
    const ZRCore::Umbrella::GameSettingsAccess* access = ZRCore::Umbrella::GameSettings();
    return access ? access->GetCoreSettings() : nullptr;
}

const ZRGameSettings::AdsInterstitialLocation* InterstitialLocationLookup::Find(
    const ZRGameSettings::AdsInterstitial& interstitials, const std::string& location) {
    const auto& locations = interstitials.Locations();
    const auto found = std::ranges::find_if(
        locations, [&location](const ZRGameSettings::AdsInterstitialLocation& record) { return record.Location() == location; });
    // Points at the record inside the list, not at a copy, so the caller must keep the settings
    // alive while using it.
    return found == locations.end() ? nullptr : &*found;
}

CoolDownAnswer InterstitialLocationLookup::LocationNotFound() {
    ZRCore::Debugging::Debugger::Error("No interstitial ad locations set in game settings");
    return {false, std::string(AdRejectionCauses::LOCATION_NOT_FOUND), false};
}

}  // namespace ZRAds::Ads
