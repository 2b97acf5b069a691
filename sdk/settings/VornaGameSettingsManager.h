#pragma once

#include <memory>

#include "sdk/settings/GameSettingsInterface.h"
#include "sdk/settings/VornaGameSettings.h"

namespace ZRVorna {

// The game's settings source: the core SDK settings and the game's own settings object.
class VornaGameSettingsManager : public ZRGameSettings::GameSettingsInterface {
public:
    // Null when the settings object is missing.
    [[nodiscard]] std::shared_ptr<ZRFirebase::VornaGameSettings> GetVornaGameSettings();
};

}  // namespace ZRVorna
