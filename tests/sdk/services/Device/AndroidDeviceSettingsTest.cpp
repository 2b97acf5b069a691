/*
 * Feeds made-up device profiles to the engine and checks what the Android settings derive from
 * them: the SDK's language code and the list of installed keyboards. A profile is applied first
 * and the settings object is made afterwards. The keyboard tests also need the engine fixture and
 * the SDK logger, because an unknown language is reported in the log.
 */
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/Application.h"
#include "platform/engine/DeviceProfile.h"
#include "sdk/base/Debugging/Debugger.h"
#include "sdk/base/Debugging/SharedSystems.h"
#include "sdk/services/Device/AndroidDeviceSettings.h"
#include "tests/support/EngineTest.h"
#include "tests/support/SdkLogCapture.h"

namespace ZRCore::Utils {
namespace {

// A failed ASSERT leaves only this helper, so callers wrap it in ASSERT_NO_FATAL_FAILURE to stop
// the test as well.
void ApplyProfile(const engine::DeviceProfile& profile) { ASSERT_TRUE(engine::Application::ApplyProfile(profile)); }

struct LanguageCase {
    std::string tag;  // as the Java side answers
    std::string code;
};

void PrintTo(const LanguageCase& language, std::ostream* out) { *out << '"' << language.tag << '"'; }

class AndroidLanguageCodeTest : public testing::TestWithParam<LanguageCase> {};

TEST_P(AndroidLanguageCodeTest, MapsTheDeviceLanguageTag) {
    engine::DeviceProfile profile;
    profile.m_languageTag = GetParam().tag;
    ASSERT_NO_FATAL_FAILURE(ApplyProfile(profile));

    EXPECT_EQ(AndroidDeviceSettings().GetLanguageCode(), GetParam().code);
}

// A script wins over a region, so "sr-Latn-RS" gives "sr_Latn", while "en-GB" without a script
// keeps its region. Chinese without a script gets the simplified one, and an empty tag falls back
// to "en_GB".
INSTANTIATE_TEST_SUITE_P(Tags, AndroidLanguageCodeTest,
                         testing::Values(LanguageCase{"en-GB", "en_GB"}, LanguageCase{"pt", "pt"},
                                         LanguageCase{"sr-Latn-RS", "sr_Latn"}, LanguageCase{"zh-Hant-TW", "zh_Hant"},
                                         LanguageCase{"zh-CN", "zh_Hans"}, LanguageCase{"zh", "zh_Hans"},
                                         LanguageCase{"", "en_GB"}));

class AndroidKeyboardsTest : public zrtest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Debugging::Debugger::Init(SharedSystems::NAMES);
    }

    zrtest::SdkLogCapture m_sdkLog;
};

TEST_F(AndroidKeyboardsTest, KnownLanguagesAreListedOnceWithTheirOwnNames) {
    engine::DeviceProfile profile;
    // Five entries give three keyboards in the same order: the empty one and the unknown "xx_XX"
    // are left out.
    profile.m_keyboardLanguages = {"en_GB", "", "xx_XX", "sr_Latn_RS", "fr"};
    ASSERT_NO_FATAL_FAILURE(ApplyProfile(profile));
    AndroidDeviceSettings settings;

    const std::vector<InstalledKeyboard> expected{{"en-GB", "English"}, {"sr-Latn-RS", "srpski"}, {"fr", "français"}};
    EXPECT_EQ(settings.GetKeyboards(), expected);
    EXPECT_TRUE(m_sdkLog.Contains("CORE MESSAGE :: no culture info found for xx-XX"));

    // The same settings object keeps its first list, even though the profile now names another
    // language.
    profile.m_keyboardLanguages = {"de_DE"};
    ASSERT_NO_FATAL_FAILURE(ApplyProfile(profile));
    EXPECT_EQ(settings.GetKeyboards(), expected);
}

}  // namespace
}  // namespace ZRCore::Utils
