#include "sdk/core/Umbrella/GameSettingsAccess.h"

namespace ZRCore {

Umbrella::GameSettingsAccess::GameSettingsAccess(ZRGameSettings::GameSettingsManager* gameSettingsManager)
    : m_gameSettingsManager(gameSettingsManager) {}

std::shared_ptr<ZRGameSettings::GameSettings> Umbrella::GameSettingsAccess::PublishedCoreSettings() {
    const GameSettingsAccess* access = Umbrella::GameSettings();
    return access ? access->GetCoreSettings() : nullptr;
}

std::shared_ptr<ZRGameSettings::GameSettings> Umbrella::GameSettingsAccess::GetCoreSettings() const {
    return m_gameSettingsManager ? m_gameSettingsManager->GetGameSettings() : nullptr;
}

bool Umbrella::GameSettingsAccess::HasRemoteSettings() const {
    return m_gameSettingsManager && m_gameSettingsManager->HasSettings();
}

}  // namespace ZRCore
