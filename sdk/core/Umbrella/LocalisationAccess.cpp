#include "sdk/core/Umbrella/LocalisationAccess.h"

namespace ZRCore {

Umbrella::LocalisationAccess::LocalisationAccess(ZRLocalisation::Localisation::TextManager* textManager)
    : m_textManager(textManager) {}

std::string Umbrella::LocalisationAccess::GetLocalisedString(const std::string& key) const {
    return m_textManager->Get(key);
}

void Umbrella::LocalisationAccess::SetCurrentLanguage(const std::string& deviceLanguage) {
    m_textManager->SetCurrentLanguage(deviceLanguage);
}

std::string Umbrella::LocalisationAccess::GetCurrentLanguage() const { return m_textManager->GetCurrentLanguage(); }

}  // namespace ZRCore
