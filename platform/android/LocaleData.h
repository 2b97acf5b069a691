#pragma once
// The platform's locale data, as far as the SDK asks it: the neutral language (a language, or a
// language with its script, without a region) that a language tag belongs to, with the language's
// name in itself. Tags match in any letter case; stateless.

#include <optional>
#include <string_view>

namespace platform::android {

class LocaleData {
public:
    struct Language {
        std::string_view tag;         // "en", "zh-Hant"
        std::string_view nativeName;  // "English", "中文（繁體）"
    };

    LocaleData() = delete;

    // The tag's own language when it names a neutral one ("sr-Latn"), else that of its nearest
    // ancestor ("en-GB" belongs to "en"); nothing for a malformed tag or an unknown language.
    [[nodiscard]] static std::optional<Language> NeutralLanguageOf(std::string_view tag) noexcept;
};

}  // namespace platform::android
