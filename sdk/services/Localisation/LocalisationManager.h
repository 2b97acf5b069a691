#pragma once
// Loads the localisation tables and resolves keys in the current language. Tables are text
// resources "Configs/Localisation/Localisation_<id>"; once read they stay. The current language
// is the asked one when its table exists, else its base language ("pt" for "pt_BR"), else "en".
// Missing keys never fail: texts answer KEY_NOT_FOUND, lists an empty list, 0 or KEY_NOT_FOUND.
// Main thread only.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "sdk/services/Localisation/LocalisedLanguage.h"

namespace ZRLocalisation::Localisation {

class LocalisationManager {
public:
    static constexpr std::string_view KEY_NOT_FOUND = "-KEY NOT FOUND-";
    static constexpr std::string_view DEFAULT_LANGUAGE = "en";
    static constexpr std::string_view BASE_FILE_NAME = "Localisation_";
    static constexpr std::string_view FOLDER = "Configs/Localisation";

    LocalisationManager() = default;
    LocalisationManager(const LocalisationManager&) = delete;
    LocalisationManager& operator=(const LocalisationManager&) = delete;

    // Ids of the device form: a language, optionally "_" and a region or script ("pt_BR"). When no
    // table is registered under the id chosen, the previous current table stays in use (none at
    // first) while GetCurrentLanguage reports the new id.
    void SetCurrentLanguage(std::string_view languageID);
    void SetLanguage(std::string_view languageID) { SetCurrentLanguage(languageID); }
    [[nodiscard]] const std::string& GetCurrentLanguage() const noexcept { return m_currentLanguageID; }
    [[nodiscard]] const std::string& GetLanguage() const noexcept { return m_currentLanguageID; }
    // The current id becomes DEFAULT_LANGUAGE; the current table stays in use.
    void Initialize() { m_currentLanguageID = DEFAULT_LANGUAGE; }
    // None without a current table.
    [[nodiscard]] std::optional<std::int32_t> GetCurrentVersion() const noexcept;

    // Loads and registers the table of that resource under its "locale"; a table already
    // registered there is replaced only by a strictly greater version. True when one was registered.
    bool ReadLanguageFile(std::string_view languageId);
    [[nodiscard]] bool DoLanguageExist(std::string_view languageID) const;
    // An authoring aid: writes the table text under the resource path ReadLanguageFile reads for
    // that id, in the folder of resources the game writes (Resources::WrittenRoot), never over the
    // shipped tables. An id other than letters, digits, "_" and "-" is refused, logged, as it would
    // name a file elsewhere. True when written.
    bool SaveLanguageToFile(std::string_view language, std::string_view languageID) const;

    [[nodiscard]] std::string GetString(std::string_view key) const;
    // Whether the current table's text tree has a text or group of that name at its top.
    [[nodiscard]] bool ContainsKey(std::string_view key) const;
    [[nodiscard]] const std::vector<std::string>& GetArray(std::string_view key) const;
    [[nodiscard]] std::int32_t GetArrayCount(std::string_view key) const;
    // KEY_NOT_FOUND also for an index outside the list (logged).
    [[nodiscard]] std::string GetArrayEntry(std::string_view key, std::int32_t index) const;
    // Drawn with the engine's random numbers.
    [[nodiscard]] std::string GetArrayRandomEntry(std::string_view key) const;

private:
    // Whether a table is registered under the id, read now when it is not yet.
    bool LoadLanguage(std::string_view languageID);
    [[nodiscard]] const std::vector<std::string>* FindArray(std::string_view key) const;

    std::map<std::string, LocalisedLanguage, std::less<>> m_languages;
    std::string m_currentLanguageID{DEFAULT_LANGUAGE};
    // Into m_languages, whose nodes never move: a newer version is assigned in place.
    const LocalisedLanguage* m_currentLanguage = nullptr;
};

}  // namespace ZRLocalisation::Localisation
