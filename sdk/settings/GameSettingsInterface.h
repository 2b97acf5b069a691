#pragma once

#include "platform/engine/MonoBehaviour.h"

namespace ZRGameSettings {

// The boot scene's source of the game settings.
class GameSettingsInterface : public engine::MonoBehaviour {
public:
    [[nodiscard]] virtual bool HasSettings() const { return false; }

protected:
    GameSettingsInterface() = default;
};

}  // namespace ZRGameSettings
