#pragma once

#include <memory>

#include "platform/engine/Ref.h"
#include "sdk/settings/GameSettings.h"
#include "sdk/settings/GameSettingsInterface.h"
#include "sdk/settings/IGameSettings.h"

namespace ZRGameSettings {

// Hands the core SDK settings of the boot scene's settings source to the rest of the system.
// Without a source (the scene names none, or it is gone) every answer is neutral.
class GameSettingsManager {
public:
    // Asks the source for its server and initialises that server with it.
    void Initialise(GameSettingsInterface& settingsInterface);

    // Null while there are no settings.
    [[nodiscard]] std::shared_ptr<GameSettings> GetGameSettings() const;
    [[nodiscard]] bool HasSettings() const;
    void DoOnApplicationPause(bool paused);

private:
    // The server the source answered; used only while the source lives, since the server belongs to it.
    [[nodiscard]] IGameSettings* Server() const noexcept { return m_gameSettingsInterface ? m_gameSettings : nullptr; }

    engine::Ref<GameSettingsInterface> m_gameSettingsInterface;
    IGameSettings* m_gameSettings = nullptr;
};

}  // namespace ZRGameSettings
