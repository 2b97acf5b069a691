#include "sdk/services/Localisation/TextManager.h"

#include <optional>

#include "sdk/core/Umbrella.h"
#include "sdk/core/Umbrella/CoreAccess.h"

namespace ZRLocalisation::Localisation {

void TextManager::Initialise() { InitializeInGame(); }

void TextManager::InitializeInGame() {
    const ZRCore::Umbrella::CoreAccess* core = ZRCore::Umbrella::Core();
    const std::optional<std::string> deviceLanguage = core ? core->DeviceGetLanguageCode() : std::nullopt;
    SetCurrentLanguage(deviceLanguage.value_or(std::string()));
}

std::string TextManager::Get(std::string_view key) const {
    if (DEBUG_TEST_MISSING_STRINGS) return std::string(DEBUG_MISSING_STRING_TEXT);
    return m_localisationManager.GetString(key);
}

std::string TextManager::Get(std::string_view key, std::int32_t index) const {
    if (DEBUG_TEST_MISSING_STRINGS) return std::string(DEBUG_MISSING_STRING_TEXT);
    return m_localisationManager.GetArrayEntry(key, index);
}

std::string TextManager::GetRandom(std::string_view arrayKey) const {
    return m_localisationManager.GetArrayRandomEntry(arrayKey);
}

std::int32_t TextManager::Count(std::string_view key) const { return m_localisationManager.GetArrayCount(key); }

const std::vector<std::string>& TextManager::GetAll(std::string_view key) const {
    return m_localisationManager.GetArray(key);
}

bool TextManager::Contains(std::string_view key) const { return m_localisationManager.ContainsKey(key); }

void TextManager::SetCurrentLanguage(std::string_view deviceLanguage) {
    m_localisationManager.SetCurrentLanguage(deviceLanguage);
}

const std::string& TextManager::GetCurrentLanguage() const noexcept {
    return m_localisationManager.GetCurrentLanguage();
}

}  // namespace ZRLocalisation::Localisation
