#include "sdk/services/Localisation/LocalisationManager.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <memory>
#include <utility>

#include "platform/engine/Format.h"
#include "platform/engine/Resources.h"
#include "platform/engine/maths/Random.h"
#include "platform/os/Files.h"
#include "sdk/base/Debugging/Debugger.h"

namespace ZRLocalisation::Localisation {

void LocalisationManager::SetCurrentLanguage(std::string_view languageID) {
    m_currentLanguageID.clear();
    const std::size_t underscore = languageID.find('_');
    // A leading "_" leaves no language to fall back on.
    const bool hasBase = underscore != std::string_view::npos && underscore > 0;
    if (LoadLanguage(languageID)) {
        m_currentLanguageID = languageID;
    } else if (hasBase && LoadLanguage(languageID.substr(0, underscore))) {
        m_currentLanguageID = languageID.substr(0, underscore);
    } else {
        m_currentLanguageID = DEFAULT_LANGUAGE;
        LoadLanguage(DEFAULT_LANGUAGE);
    }
    if (const auto found = m_languages.find(m_currentLanguageID); found != m_languages.end())
        m_currentLanguage = &found->second;
}

std::optional<std::int32_t> LocalisationManager::GetCurrentVersion() const noexcept {
    if (!m_currentLanguage) return std::nullopt;
    return m_currentLanguage->Version();
}

bool LocalisationManager::SaveLanguageToFile(std::string_view language, std::string_view languageID) const {
    const bool plainName = !languageID.empty() && std::ranges::all_of(languageID, [](unsigned char c) {
        return std::isalnum(c) != 0 || c == '_' || c == '-';
    });
    if (!plainName) {
        ZRCore::Debugging::Debugger::Error("SaveLanguageToFile() - refused the language id '" + std::string(languageID) + "'");
        return false;
    }
    const std::filesystem::path folder = engine::Resources::WrittenRoot() / FOLDER;
    const std::filesystem::path file = folder / (std::string(BASE_FILE_NAME) + std::string(languageID));
    if (platform::Files::CreateDirectories(folder) && platform::Files::WriteAllTextAtomic(file, language)) return true;
    ZRCore::Debugging::Debugger::Error("SaveLanguageToFile() - could not write " + file.string());
    return false;
}

bool LocalisationManager::ReadLanguageFile(std::string_view languageId) {
    const std::string path = std::string(FOLDER) + "/" + std::string(BASE_FILE_NAME) + std::string(languageId);
    const auto asset = engine::Resources::Load<engine::TextAsset>(path);
    if (!asset) return false;
    std::optional<LocalisedLanguage> table = LocalisedLanguage::Read(asset->text, path);
    if (!table) return false;
    std::string locale = table->ID();
    if (const auto registered = m_languages.find(locale); registered != m_languages.end()) {
        // Replaced in place, and only by a newer version: the language stays registered once, under its id.
        if (table->Version() <= registered->second.Version()) return false;
        registered->second = std::move(*table);
        return true;
    }
    m_languages.emplace(std::move(locale), std::move(*table));
    return true;
}

bool LocalisationManager::DoLanguageExist(std::string_view languageID) const {
    return m_languages.find(languageID) != m_languages.end();
}

bool LocalisationManager::LoadLanguage(std::string_view languageID) {
    return DoLanguageExist(languageID) || ReadLanguageFile(languageID);
}

std::string LocalisationManager::GetString(std::string_view key) const {
    if (!m_currentLanguage) return std::string(KEY_NOT_FOUND);
    const auto found = m_currentLanguage->Strings().find(key);
    return found != m_currentLanguage->Strings().end() ? found->second : std::string(KEY_NOT_FOUND);
}

bool LocalisationManager::ContainsKey(std::string_view key) const {
    return m_currentLanguage && m_currentLanguage->HasTopLevelMember(key);
}

const std::vector<std::string>* LocalisationManager::FindArray(std::string_view key) const {
    if (!m_currentLanguage) return nullptr;
    const auto found = m_currentLanguage->Arrays().find(key);
    return found != m_currentLanguage->Arrays().end() ? &found->second : nullptr;
}

const std::vector<std::string>& LocalisationManager::GetArray(std::string_view key) const {
    static const std::vector<std::string> s_none;
    const std::vector<std::string>* list = FindArray(key);
    return list ? *list : s_none;
}

std::int32_t LocalisationManager::GetArrayCount(std::string_view key) const {
    return static_cast<std::int32_t>(GetArray(key).size());
}

std::string LocalisationManager::GetArrayEntry(std::string_view key, std::int32_t index) const {
    const std::vector<std::string>* list = FindArray(key);
    if (!list) return std::string(KEY_NOT_FOUND);
    if (index < 0 || static_cast<std::size_t>(index) >= list->size()) {
        ZRCore::Debugging::Debugger::Error(ZRCore::Format(
            "GetArrayEntry() - index {0} is outside the {1} entries of '{2}'", index, list->size(), key));
        return std::string(KEY_NOT_FOUND);
    }
    return (*list)[static_cast<std::size_t>(index)];
}

std::string LocalisationManager::GetArrayRandomEntry(std::string_view key) const {
    const std::vector<std::string>& list = GetArray(key);
    if (list.empty()) return std::string(KEY_NOT_FOUND);
    return list[static_cast<std::size_t>(ZRCore::Random::Range(0, static_cast<int>(list.size())))];
}

}  // namespace ZRLocalisation::Localisation
