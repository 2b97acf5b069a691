#pragma once

#include "sdk/settings/FirebaseScriptableObject.h"
#include "sdk/settings/GameplaySettings.h"
#include "sdk/settings/HalvornGameSettings.h"
#include "sdk/settings/LeaderboardSettings.h"
#include "sdk/settings/ObjectCustomisationSettings.h"
#include "sdk/settings/PrizeBoxSettings.h"

namespace ZRFirebase {

// The game's own settings object, "VornaGameSettings": kept by the server component and overlaid
// again with the remote JSON at every request.
class VornaGameSettings : public SettingsObject<VornaGameSettings> {
public:
    static constexpr const char* NAME = "VornaGameSettings";

    ZRVorna::GameplaySettings gameplaySettings;
    ZRVorna::VideoRewardButtonSettings offlineEarningsVideoRewardButton;
    ZRVorna::HalvornGameSettings halvornGameSettings;
    ZRVorna::LeaderboardSettings leaderboardSettings;
    ZRVorna::ObjectCustomisationSettings objectCustomisationSettings;
    ZRVorna::PrizeBoxSettings prizeBoxSettings;

    ZR_FIELDS(gameplaySettings, offlineEarningsVideoRewardButton, halvornGameSettings, leaderboardSettings,
              objectCustomisationSettings, prizeBoxSettings)
};

}  // namespace ZRFirebase
