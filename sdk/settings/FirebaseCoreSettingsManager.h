#pragma once

#include "sdk/settings/CoreSettingsSource.h"

namespace ZRFirebase {

// A settings source for the core settings alone. After each remote update it reports the arrival
// of the settings, then tells the readers to re-read.
class FirebaseCoreSettingsManager : public CoreSettingsSource {
public:
    void Initialise(ZRGameSettings::GameSettingsInterface& settingsInterface) override;

private:
    void OnRemoteConfigUpdated() override;
};

}  // namespace ZRFirebase
