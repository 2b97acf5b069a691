/*
 * Looks up the language behind a locale tag and compares its neutral tag and native name with a
 * table. Regions are dropped while a script subtag stays, so sr-Latn-RS gives sr-Latn, and letter
 * case does not matter. Unknown and malformed tags give no language.
 */
#include <optional>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "platform/android/LocaleData.h"

namespace platform::android {
namespace {

struct LocaleCase {
    const char* tag;
    std::optional<std::string> neutralTag;  // none: unknown
    const char* nativeName;
};

// GoogleTest finds this by argument type, so it has to stay in the namespace of LocaleCase.
void PrintTo(const LocaleCase& localeCase, std::ostream* out) { *out << '"' << localeCase.tag << '"'; }

class LocaleDataTest : public testing::TestWithParam<LocaleCase> {};

TEST_P(LocaleDataTest, FindsTheNeutralLanguageOfATag) {
    const auto language = LocaleData::NeutralLanguageOf(GetParam().tag);
    // Presence is compared first. Past the return below both sides hold a value, so both may be
    // dereferenced.
    ASSERT_EQ(language.has_value(), GetParam().neutralTag.has_value());
    if (!language) return;
    EXPECT_EQ(language->tag, *GetParam().neutralTag);
    EXPECT_EQ(language->nativeName, GetParam().nativeName);
}

INSTANTIATE_TEST_SUITE_P(Tags, LocaleDataTest,
                         testing::Values(LocaleCase{"en", "en", "English"}, LocaleCase{"en-GB", "en", "English"},
                                         LocaleCase{"fr-CA", "fr", "français"},
                                         LocaleCase{"sr-Latn-RS", "sr-Latn", "srpski"},
                                         LocaleCase{"ZH-hant-tw", "zh-Hant", "中文（繁體）"},
                                         LocaleCase{"xx-YY", std::nullopt, ""}, LocaleCase{"", std::nullopt, ""},
                                         LocaleCase{"en--GB", std::nullopt, ""}, LocaleCase{"en-GB-", std::nullopt, ""},
                                         LocaleCase{"en_GB", std::nullopt, ""}));

}  // namespace
}  // namespace platform::android
