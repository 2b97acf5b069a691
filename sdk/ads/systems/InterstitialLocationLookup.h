#pragma once

#include <memory>
#include <string>

#include "sdk/ads/systems/IAdsCoolDownSystem.h"
#include "sdk/settings/AdsSettings.h"
#include "sdk/settings/GameSettings.h"

namespace ZRAds::Ads {

// What both sets of show rules read of the interstitial locations in the core settings.
class InterstitialLocationLookup {
public:
    InterstitialLocationLookup() = delete;

    // The current core settings; null before any exist. A check holds them for its whole run, so a
    // remote update cannot mix two versions into one answer.
    [[nodiscard]] static std::shared_ptr<ZRGameSettings::GameSettings> CoreSettings();
    // The first record named exactly as the location; null without one.
    [[nodiscard]] static const ZRGameSettings::AdsInterstitialLocation* Find(
        const ZRGameSettings::AdsInterstitial& interstitials, const std::string& location);
    // No, with "LOCATION_NOT_FOUND" and its error logged.
    [[nodiscard]] static CoolDownAnswer LocationNotFound();
};

}  // namespace ZRAds::Ads
