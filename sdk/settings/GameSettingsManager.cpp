#include "sdk/settings/GameSettingsManager.h"

namespace ZRGameSettings {

void GameSettingsManager::Initialise(GameSettingsInterface& settingsInterface) {
    m_gameSettingsInterface = &settingsInterface;
    m_gameSettings = settingsInterface.GetGameSettingsServer();
    if (m_gameSettings) m_gameSettings->Initialise(settingsInterface);
}

std::shared_ptr<GameSettings> GameSettingsManager::GetGameSettings() const {
    IGameSettings* server = Server();
    return server ? server->GetGameSettings() : nullptr;
}

bool GameSettingsManager::HasSettings() const {
    return m_gameSettingsInterface && m_gameSettingsInterface->HasSettings();
}

void GameSettingsManager::DoOnApplicationPause(bool paused) {
    if (IGameSettings* server = Server()) server->DoOnApplicationPause(paused);
}

}  // namespace ZRGameSettings
