/*
 * Resolves a language tag to a table entry by linear search, dropping trailing subtags one at a
 * time until an entry matches. The tag's shape is checked once beforehand, so the search loop
 * handles well-formed tags alone. There is no mutable state, and the returned views point into
 * string literals, which live as long as the program.
 */
#include "platform/android/LocaleData.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace platform::android {
namespace {

// The order of entries does not affect the result: whole tags are compared, so "zh" cannot hide
// "zh-Hant".
constexpr auto NEUTRAL_LANGUAGES = std::to_array<LocaleData::Language>({
    {"ar", "العربية"},
    {"bg", "български"},
    {"ca", "català"},
    {"cs", "čeština"},
    {"da", "dansk"},
    {"de", "Deutsch"},
    {"el", "Ελληνικά"},
    {"en", "English"},
    {"es", "español"},
    {"et", "eesti"},
    {"fa", "فارسی"},
    {"fi", "suomi"},
    {"fr", "français"},
    {"he", "עברית"},
    {"hi", "हिन्दी"},
    {"hr", "hrvatski"},
    {"hu", "magyar"},
    {"id", "Indonesia"},
    {"it", "italiano"},
    {"ja", "日本語"},
    {"ko", "한국어"},
    {"lt", "lietuvių"},
    {"lv", "latviešu"},
    {"ms", "Melayu"},
    {"nb", "norsk bokmål"},
    {"nl", "Nederlands"},
    {"pl", "polski"},
    {"pt", "português"},
    {"ro", "română"},
    {"ru", "русский"},
    {"sk", "slovenčina"},
    {"sr-Cyrl", "српски"},
    {"sr-Latn", "srpski"},
    {"sv", "svenska"},
    {"th", "ไทย"},
    {"tr", "Türkçe"},
    {"uk", "українська"},
    {"vi", "Tiếng Việt"},
    {"zh", "中文"},
    {"zh-Hans", "中文（简体）"},
    {"zh-Hant", "中文（繁體）"},
});

// Ranges of unequal length compare unequal, so "en" does not match "en-GB". The casts matter
// because std::tolower is undefined for negative char values.
[[nodiscard]] bool SameTag(std::string_view a, std::string_view b) noexcept {
    return std::ranges::equal(a, b, [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

// Subtags of one to eight letters or digits, joined by "-".
[[nodiscard]] bool IsWellFormed(std::string_view tag) noexcept {
    // Counts the characters since the last dash. It is still 0 at the end for an empty tag or one
    // like "en-", and both are refused.
    std::size_t subtagLength = 0;
    for (const char c : tag) {
        if (c == '-') {
            if (subtagLength == 0) return false;
            subtagLength = 0;
        } else if (std::isalnum(static_cast<unsigned char>(c)) == 0 || ++subtagLength > 8) {
            return false;
        }
    }
    return subtagLength > 0;
}

}  // namespace

std::optional<LocaleData::Language> LocaleData::NeutralLanguageOf(std::string_view tag) noexcept {
    if (!IsWellFormed(tag)) return std::nullopt;
    for (;;) {
        const auto known = std::ranges::find_if(NEUTRAL_LANGUAGES,
                                                [tag](const Language& language) { return SameTag(language.tag, tag); });
        if (known != NEUTRAL_LANGUAGES.end()) return *known;
        // "zh-Hant-TW" misses, is cut to "zh-Hant" and matches. Each pass shortens the tag, so the
        // loop ends at the latest when no dash is left.
        const std::size_t lastDash = tag.rfind('-');
        if (lastDash == std::string_view::npos) return std::nullopt;
        tag = tag.substr(0, lastDash);
    }
}

}  // namespace platform::android
