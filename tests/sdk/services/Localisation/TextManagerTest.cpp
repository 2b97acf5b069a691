/*
 * Checks the text service on top of the language tables: which language it starts in, that the
 * shipped English table answers the SDK's keys, and that the debug switch replaces texts. Tests
 * that need known content create a LocalisationTables object and write to it before Initialise or
 * SetCurrentLanguage reads the tables. The shipped-table test creates none, so it reads the real
 * resource. The debug switch is static and shared by all tests, which is why the fixture resets
 * it.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/Application.h"
#include "platform/engine/DeviceProfile.h"
#include "platform/engine/GameObject.h"
#include "sdk/base/Debugging/Debugger.h"
#include "sdk/base/Debugging/SharedSystems.h"
#include "sdk/core/Umbrella.h"
#include "sdk/services/Device/DeviceSettingsManager.h"
#include "sdk/services/Localisation/TextManager.h"
#include "tests/sdk/services/Localisation/LocalisationTables.h"
#include "tests/support/EngineTest.h"

namespace ZRLocalisation::Localisation {
namespace {

class TextManagerTest : public zrtest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ZRCore::Debugging::Debugger::Init(SharedSystems::NAMES);
    }
    void TearDown() override {
        // A static switch outlives the test object. Resetting it here rather than at the end of
        // the test also covers a test that stops early on a failed ASSERT.
        TextManager::DEBUG_TEST_MISSING_STRINGS = false;
        EngineTest::TearDown();
    }

    TextManager m_textManager;
};

TEST_F(TextManagerTest, StartsInTheDeviceLanguage) {
    const zrtest::LocalisationTables tables;
    tables.WriteNamed("en");
    tables.WriteNamed("pt");
    engine::DeviceProfile profile;
    // The device reports a tag with a hyphen, while table ids use an underscore. No Brazilian
    // table exists here, so the expected start is "pt", with "en" present to show that the
    // fallback stops at the base language.
    profile.m_languageTag = "pt-BR";
    ASSERT_TRUE(engine::Application::ApplyProfile(profile));
    auto* deviceSettings =
        engine::GameObject::Create("DeviceSettingsManager")->AddComponent<ZRCore::Utils::DeviceSettingsManager>();
    // Only the device settings are published, and this must come before Initialise, which takes
    // the start language from them.
    ZRCore::Umbrella::InitialiseCoreUmbrella(nullptr, nullptr, nullptr, nullptr, deviceSettings, nullptr, nullptr,
                                             nullptr, nullptr, nullptr, nullptr);

    m_textManager.Initialise();

    EXPECT_EQ(m_textManager.GetCurrentLanguage(), "pt");
    EXPECT_EQ(m_textManager.Get("Table.Name"), "pt");
}

TEST_F(TextManagerTest, WithoutTheCoreFacadeStartsInEnglish) {
    const zrtest::LocalisationTables tables;
    tables.WriteNamed("en");

    // Nothing was published to the core facade, so there is no device language to ask for and
    // English is the default.
    m_textManager.Initialise();

    EXPECT_EQ(m_textManager.GetCurrentLanguage(), "en");
    EXPECT_EQ(m_textManager.Get("Table.Name"), "en");
}

// The shipped English table holds every key the SDK's screens and pop-ups ask for.
TEST_F(TextManagerTest, TheShippedEnglishTableAnswersTheSdkKeys) {
    m_textManager.SetCurrentLanguage("en_GB");
    // There must be no separate "en_GB" table for this test to examine the English one. If the
    // language were another, the key checks below would say nothing about "en", so the test stops
    // here.
    ASSERT_EQ(m_textManager.GetCurrentLanguage(), "en");

    const std::vector<std::string> keys{
        "LoadingScreen.Loading",
        "Generic.GameName",
        "Generic.MoneyFormat",
        "TermsOfUse.Title",
        "TermsOfUse.Description",
        "TermsOfUse.PrivacyPolicyText",
        "TermsOfUse.TermsOfServiceText",
        "TermsOfUse.Accept",
        "PopUpSettings.PrivacyPolicy",
        "PopUpSettings.AdPreferences",
        "PopUpSettings.TermsAndConditions",
        "RatingWidget.Title",
        "RatingWidget.PleaseRate",
        "RatingWidget.Feedback",
        "RatingWidget.Rate",
        "RatingWidget.Low",
        "RatingWidget.HighPrize",
        "Feedback.EmailRecipient",
        "Feedback.EmailSubject",
        "Feedback.EmailBody",
        "SettingsScreen.EmailRecipient",
        "SettingsScreen.EmailSubject",
        "SettingsScreen.EmailBody",
    };
    for (const std::string& key : keys) {
        const std::string text = m_textManager.Get(key);
        // An empty text counts as a failure too: the key would be found, but the screen would show
        // nothing.
        EXPECT_FALSE(text.empty()) << key;
        EXPECT_NE(text, LocalisationManager::KEY_NOT_FOUND) << key;
    }
}

TEST_F(TextManagerTest, TheDebugSwitchMarksEveryText) {
    const zrtest::LocalisationTables tables;
    tables.Write("en", "en", 1, R"({"Word": "word", "Words": ["one"]})");
    m_textManager.SetCurrentLanguage("en");

    TextManager::DEBUG_TEST_MISSING_STRINGS = true;
    EXPECT_EQ(m_textManager.Get("Word"), TextManager::DEBUG_MISSING_STRING_TEXT);
    // The overload with an index reads a list entry and has to honour the switch as well.
    EXPECT_EQ(m_textManager.Get(".Words", 0), TextManager::DEBUG_MISSING_STRING_TEXT);

    TextManager::DEBUG_TEST_MISSING_STRINGS = false;
    // The real text returns without reloading the language, so the switch affects the answer and
    // leaves the table unchanged.
    EXPECT_EQ(m_textManager.Get("Word"), "word");
    EXPECT_EQ(m_textManager.Get(".Words", 0), "one");
}

}  // namespace
}  // namespace ZRLocalisation::Localisation
