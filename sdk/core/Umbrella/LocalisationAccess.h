#pragma once

#include <string>

#include "sdk/core/Umbrella.h"
#include "sdk/services/Localisation/TextManager.h"

namespace ZRCore {

// The localisation part of the facade; it requires its text manager.
class Umbrella::LocalisationAccess {
public:
    explicit LocalisationAccess(ZRLocalisation::Localisation::TextManager* textManager);

    // The text of a dotted key in the current language.
    [[nodiscard]] std::string GetLocalisedString(const std::string& key) const;
    void SetCurrentLanguage(const std::string& deviceLanguage);
    [[nodiscard]] std::string GetCurrentLanguage() const;

private:
    ZRLocalisation::Localisation::TextManager* m_textManager;
};

}  // namespace ZRCore
