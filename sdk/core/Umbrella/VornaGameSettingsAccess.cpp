#include "sdk/core/Umbrella/VornaGameSettingsAccess.h"

namespace ZRCore {

Umbrella::VornaGameSettingsAccess::VornaGameSettingsAccess(ZRVorna::VornaGameSettingsManager* vornaGameSettingsManager)
    : m_vornaGameSettingsManager(vornaGameSettingsManager) {}

std::shared_ptr<ZRFirebase::VornaGameSettings> Umbrella::VornaGameSettingsAccess::GetVornaGameSettings() const {
    return m_vornaGameSettingsManager ? m_vornaGameSettingsManager->GetVornaGameSettings() : nullptr;
}

bool Umbrella::VornaGameSettingsAccess::HasRemoteSettings() const {
    return m_vornaGameSettingsManager && m_vornaGameSettingsManager->HasSettings();
}

}  // namespace ZRCore
