/*
 * Checks the component that writes a key's text into the text object beside it, and the generated
 * list of keys against the shipped key file. The component tests write a small English table,
 * initialise a text manager from it and publish that manager through the umbrella, after which
 * setting a key on the component is enough to fill the label or mesh. The key list test needs none
 * of this and reads the shipped file directly.
 */
#include <fstream>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "game/localisation/UITextLookup.h"
#include "generated/LocalisationKeys.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/render/TextMesh.h"
#include "platform/engine/ui/Text.h"
#include "sdk/core/Umbrella.h"
#include "sdk/services/Localisation/TextManager.h"
#include "tests/sdk/services/Localisation/LocalisationTables.h"
#include "tests/support/EngineTest.h"

namespace {

class CountingDelegate : public UITextLookup::IDelegate {
public:
    void OnTextLocalised() override { ++localised; }
    int localised = 0;
};

class UITextLookupTest : public zrtest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The table is written before the manager is initialised, so that it is there to be read.
        // Section and name are joined with a dot in a lookup, so "Play" inside "StartScreen" is
        // found as "StartScreen.Play".
        m_tables.Write("en", "en", 1, R"({"StartScreen": {"Play": "Play", "TapToStart": "Tap to start"}})");
        m_textManager.Initialise();
        ZRCore::Umbrella::InitialiseLocalisationUmbrella(&m_textManager);
    }

    zrtest::LocalisationTables m_tables;
    ZRLocalisation::Localisation::TextManager m_textManager;
};

TEST_F(UITextLookupTest, WritesTheTextOfItsKeyOncePerKey) {
    engine::GameObject* label = engine::GameObject::Create("Label");
    auto* text = label->AddComponent<engine::ui::Text>();
    text->SetText("as authored");
    auto* lookup = label->AddComponent<UITextLookup>();
    EXPECT_EQ(text->text(), "as authored") << "an empty key looks nothing up";

    CountingDelegate listener;
    lookup->SetDelegate(&listener);
    lookup->SetText(std::string(LocalisationKeys::StartScreen_Play));
    // Setting the same key again is meant to do nothing: the count of 1 below would be 2 if the
    // delegate were told about both calls.
    lookup->SetText(std::string(LocalisationKeys::StartScreen_Play));
    EXPECT_EQ(text->text(), "Play");
    EXPECT_EQ(listener.localised, 1);

    // A key the table lacks replaces the earlier "Play" with a visible marker instead of leaving
    // the old text standing.
    lookup->SetText("StartScreen.Missing");
    EXPECT_EQ(text->text(), "-KEY NOT FOUND-");
}

TEST_F(UITextLookupTest, FillsATextMeshAndLeavesAnObjectWithoutTextAlone) {
    engine::GameObject* sign = engine::GameObject::Create("Sign");
    auto* mesh = sign->AddComponent<engine::TextMesh>();
    sign->AddComponent<UITextLookup>()->SetText("StartScreen.TapToStart");
    EXPECT_EQ(mesh->text(), "Tap to start");

    engine::GameObject* bare = engine::GameObject::Create("Bare");
    // With neither kind of text on the object the key has nowhere to go, and this must pass
    // without an error in the log.
    bare->AddComponent<UITextLookup>()->SetText("StartScreen.Play");
    EXPECT_EQ(m_log.Count(engine::LogType::Error), 0);
}

TEST(LocalisationKeysTest, TheCatalogueHoldsEveryKeyOfTheListOnce) {
    std::ifstream list(engine::Resources::ShippedAssets() / "Resources/Configs/Localisation/LocalisationKeys.txt");
    ASSERT_TRUE(list) << "the key list is missing";
    std::set<std::string> listed;
    // Blank lines and lines starting with '#' are not keys. Because the lines go into a set, a key
    // repeated in the file itself goes unnoticed here.
    for (std::string line; std::getline(list, line);)
        if (!line.empty() && line.front() != '#') listed.insert(line);

    // The set drops repeats, so a catalogue of three entries with two alike would give a size of 2
    // against 3.
    const std::set<std::string> catalogued(LocalisationKeys::ALL.begin(), LocalisationKeys::ALL.end());
    EXPECT_EQ(catalogued.size(), LocalisationKeys::ALL.size()) << "no key twice";
    EXPECT_EQ(catalogued, listed);
    EXPECT_EQ(LocalisationKeys::PopupNoConnection_NoAdToShow, "PopupNoConnection.NoAdToShow");
    // A key without a section has no dot, and its constant has no underscore.
    EXPECT_EQ(LocalisationKeys::IDFAstrings, "IDFAstrings");
    EXPECT_EQ(LocalisationKeys::Gameplay_HostageStage5PassBtnText, "Gameplay.HostageStage5PassBtnText");
}

}  // namespace
