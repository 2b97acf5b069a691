#pragma once
// The localisation service behind the facade: texts and lists of texts by dotted key in the
// current language, which starts as the device's. Main thread only.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "sdk/services/Localisation/LocalisationManager.h"

namespace ZRLocalisation::Localisation {

class TextManager {
public:
    static constexpr std::string_view DEBUG_MISSING_STRING_TEXT = "_0_";
    // While set, Get answers DEBUG_MISSING_STRING_TEXT, so that texts shown without localisation
    // stand out. A development aid: nothing in the system sets it.
    static inline bool DEBUG_TEST_MISSING_STRINGS = false;

    // The current language becomes the device language (the facade's core part); without one the
    // fallback language. The manager exists from construction, so InitializeInGame does the same.
    void Initialise();
    void InitializeInGame();

    // LocalisationManager::KEY_NOT_FOUND when there is none.
    [[nodiscard]] std::string Get(std::string_view key) const;
    // Entry `index` of the list; KEY_NOT_FOUND without the list or for an index outside it (logged).
    [[nodiscard]] std::string Get(std::string_view key, std::int32_t index) const;
    // KEY_NOT_FOUND without the list or when it is empty.
    [[nodiscard]] std::string GetRandom(std::string_view arrayKey) const;
    // 0 without the list.
    [[nodiscard]] std::int32_t Count(std::string_view key) const;
    // Empty without the list.
    [[nodiscard]] const std::vector<std::string>& GetAll(std::string_view key) const;
    // Whether the current table has a top-level text or group of that name (no dotted path).
    [[nodiscard]] bool Contains(std::string_view key) const;

    void SetCurrentLanguage(std::string_view deviceLanguage);
    [[nodiscard]] const std::string& GetCurrentLanguage() const noexcept;

private:
    LocalisationManager m_localisationManager;
};

}  // namespace ZRLocalisation::Localisation
