#pragma once

#include "platform/engine/MonoBehaviour.h"
#include "sdk/settings/IGameSettings.h"

namespace ZRGameSettings {

// The boot scene's source of the game settings.
class GameSettingsInterface : public engine::MonoBehaviour {
public:
    [[nodiscard]] virtual IGameSettings* GetGameSettingsServer() = 0;
    [[nodiscard]] virtual bool HasSettings() const { return false; }

protected:
    GameSettingsInterface() = default;
};

}  // namespace ZRGameSettings
