#include "sdk/settings/GameSettingsManager.h"

namespace ZRGameSettings {

std::shared_ptr<GameSettings> GameSettingsManager::GetGameSettings() const { return nullptr; }

bool GameSettingsManager::HasSettings() const { return false; }

}  // namespace ZRGameSettings
