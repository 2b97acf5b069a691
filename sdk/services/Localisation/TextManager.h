#pragma once

#include <string>

namespace ZRLocalisation::Localisation {

// Looks texts up by dotted key in the current language.
class TextManager {
public:
    [[nodiscard]] std::string Get(const std::string& key) const;
    void SetCurrentLanguage(const std::string& languageID);
    [[nodiscard]] std::string GetCurrentLanguage() const;
};

}  // namespace ZRLocalisation::Localisation
