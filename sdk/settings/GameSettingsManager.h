#pragma once

#include <memory>

#include "sdk/settings/GameSettings.h"

namespace ZRGameSettings {

// Hands the core SDK settings of the boot scene's settings source to the rest of the system.
class GameSettingsManager {
public:
    // Null while there are no settings.
    [[nodiscard]] std::shared_ptr<GameSettings> GetGameSettings() const;
    [[nodiscard]] bool HasSettings() const;
};

}  // namespace ZRGameSettings
