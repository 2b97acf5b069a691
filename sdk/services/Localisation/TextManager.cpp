#include "sdk/services/Localisation/TextManager.h"

namespace ZRLocalisation::Localisation {

std::string TextManager::Get(const std::string& /*key*/) const { return {}; }

void TextManager::SetCurrentLanguage(const std::string& /*languageID*/) {}

std::string TextManager::GetCurrentLanguage() const { return {}; }

}  // namespace ZRLocalisation::Localisation
