#pragma once

#include <memory>

#include "sdk/settings/CoreSettingsSource.h"
#include "sdk/settings/VornaGameSettings.h"

namespace ZRVorna {

// The game's settings source: the core SDK settings, and the game's own settings object, which it
// publishes through the facade's backend game-settings part. After each remote update it tells the
// readers to re-read, then reports the arrival of the settings.
class VornaGameSettingsManager : public ZRFirebase::CoreSettingsSource {
public:
    void Initialise(ZRGameSettings::GameSettingsInterface& settingsInterface) override;

    // Kept by the server component and overlaid again with the current remote values at every call;
    // null when its asset is missing.
    [[nodiscard]] std::shared_ptr<ZRFirebase::VornaGameSettings> GetVornaGameSettings();

private:
    void OnRemoteConfigUpdated() override;
};

}  // namespace ZRVorna
