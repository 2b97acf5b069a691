#pragma once

#include <memory>

#include "sdk/settings/GameSettings.h"

namespace ZRGameSettings {

class GameSettingsInterface;

// The server behind a settings source: what the game-settings manager delegates to.
class IGameSettings {
public:
    virtual ~IGameSettings() = default;

    virtual void Initialise(GameSettingsInterface& settingsInterface) = 0;
    virtual void DoOnApplicationPause(bool paused) = 0;
    // The current core settings; null while there are none.
    [[nodiscard]] virtual std::shared_ptr<GameSettings> GetGameSettings() const = 0;

protected:
    IGameSettings() = default;
    IGameSettings(const IGameSettings&) = default;
    IGameSettings& operator=(const IGameSettings&) = default;
};

}  // namespace ZRGameSettings
