/*
 * Checks the two lock displays for a tool: LockInputController, which covers a button and blocks
 * its presses, and ToolLock, a badge with a padlock and a level. SetUp writes the level text, two
 * tool files and a tool list to the test's assets before any lock exists, so each lock finds them
 * when it wakes. The tests then compare labels, cover, padlock and button state for a locked tool,
 * an unlocked one and one that the list leaves out.
 */
#include <string>

#include <gtest/gtest.h>

#include "game/save/BucketGameplay.h"
#include "game/screens/patrol/LockInputController.h"
#include "game/screens/patrol/ToolLock.h"
#include "game/tools/ToolScriptable.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "sdk/core/Umbrella/LocalisationAccess.h"
#include "sdk/services/Localisation/TextManager.h"
#include "sdk/services/Localisation/UITextWrapper.h"
#include "tests/game/progression/PatrolProgressFixture.h"

namespace {

using ZRLocalisation::Localisation::UITextWrapper;

// The arrest tool opens at level index 4; "Ghost" is named by no tool list.
class ToolLockTest : public zrtest::PatrolProgressFixture {
protected:
    void SetUp() override {
        PatrolProgressFixture::SetUp();
        m_assets.Write("Configs/Localisation/Localisation_en.txt",
                       R"({"locale": "en", "version": 1, "text": {"ActionButton": {"Level": "Level {0}"}}})");
        // The text file is written before the manager initialises, and the manager is registered
        // before any lock is made, so that "Level {0}" can be filled in for the labels.
        m_textManager.Initialise();
        ZRCore::Umbrella::InitialiseLocalisationUmbrella(&m_textManager);
        // Both tools get a file, so that "Ghost" loads like "Arrest" and differs from it only by
        // its absence from the tool list below.
        for (const char* id : {"Arrest", "Ghost"})
            m_assets.Write(std::string("Tools/") + id + ".json", std::string(R"({"toolID": ")") + id + "\"}");
        StartWithSettings(R"("toolSettings": {"toolData": [{"clientID": "Arrest", "levelUnlockedOn": 4}]})");
    }
    // The locks take the UITextWrapper, while the tests read the Text that it writes to; both sit
    // on the same object, so either can be reached from the other.
    static engine::ui::Text* AddText(engine::GameObject& object) {
        auto* text = object.AddComponent<engine::ui::Text>();
        object.AddComponent<UITextWrapper>()->SetTextComponent(text);
        return text;
    }
    struct ButtonLock {
        engine::ui::Button* button;
        engine::ui::Image* cover;
        engine::GameObject* padlock;
        engine::ui::Text* level;
        LockInputController* lock;
    };
    // Builds a complete button lock for the tool file of that name and returns its parts for the
    // test to inspect. The lock reads the tool when it wakes, so a test sets the unlocked tools
    // before calling this.
    static ButtonLock MakeButtonLock(const char* tool) {
        auto* object = engine::GameObject::Create("RamButton");
        object->SetActive(false);  // the parts are set before it wakes, as a template sets them
        // A braced initialiser runs from left to right, so the button and the image are added in
        // that order; the lock stays null until the component is added below.
        ButtonLock parts{object->AddComponent<engine::ui::Button>(), object->AddComponent<engine::ui::Image>(),
                         engine::GameObject::Create("Padlock"), AddText(*engine::GameObject::Create("Level")), nullptr};
        parts.lock = object->AddComponent<LockInputController>();
        parts.lock->SetParts({.blockImage = parts.cover,
                              .tool = engine::Resources::Load<ToolScriptable>(std::string("Tools/") + tool),
                              .lockVisuals = parts.padlock,
                              .button = parts.button,
                              .unlockLevel = parts.level->gameObject()->GetComponent<UITextWrapper>()});
        object->SetActive(true);
        return parts;
    }

    ZRLocalisation::Localisation::TextManager m_textManager;
};

TEST_F(ToolLockTest, TheButtonLockShowsThePlayersLevelAndTheBadgeTheListsIndex) {
    const ButtonLock button = MakeButtonLock("Arrest");
    auto* badgeObject = engine::GameObject::Create("Badge");
    auto* padlock = engine::GameObject::Create("BadgePadlock");
    engine::ui::Text* badgeLevel = AddText(*engine::GameObject::Create("BadgeLevel"));
    badgeObject->AddComponent<ToolLock>()->SetParts(padlock, "Arrest",
                                                    badgeLevel->gameObject()->GetComponent<UITextWrapper>());
    RunFrames(1);

    // The list holds the zero-based index 4, and the button shows the level as the player counts
    // it, 4 + 1 = 5.
    EXPECT_EQ(button.level->text(), "Level 5");
    EXPECT_FALSE(button.button->interactable());
    EXPECT_EQ(button.cover->fillAmount(), 1.0f);
    EXPECT_TRUE(button.padlock->activeSelf());
    // The badge shows the same entry without adding 1.
    EXPECT_EQ(badgeLevel->text(), "Level 4");
    EXPECT_TRUE(padlock->activeSelf());
}

TEST_F(ToolLockTest, AnUnlockedToolsCoverDrainsAfterEachPressAndAToolNoListNamesShowsNoLevel) {
    BucketGameplay::SetToolsUnlocked({"Arrest"});
    const ButtonLock button = MakeButtonLock("Arrest");
    RunFrames(1);
    EXPECT_TRUE(button.button->interactable());
    EXPECT_FALSE(button.padlock->activeSelf());
    EXPECT_FALSE(button.level->gameObject()->activeSelf());

    // The cover starts full and drains over 2 s. After 1 s it is partly drained and the button
    // still blocked; after 1 + 1.1 = 2.1 s it is empty and the button takes presses again.
    button.lock->LockInput(2.0f);
    RunFor(1.0f);
    EXPECT_FALSE(button.button->interactable()) << "a second press must wait for the drain";
    EXPECT_GT(button.cover->fillAmount(), 0.0f);
    EXPECT_LT(button.cover->fillAmount(), 1.0f);
    RunFor(1.1f);
    EXPECT_TRUE(button.button->interactable());
    EXPECT_EQ(button.cover->fillAmount(), 0.0f);

    // With no list entry there is no level to show, so the label is hidden, yet the tool still
    // counts as locked.
    const ButtonLock ghost = MakeButtonLock("Ghost");
    RunFrames(1);
    EXPECT_FALSE(ghost.button->interactable());
    EXPECT_FALSE(ghost.level->gameObject()->activeSelf());
}

}  // namespace
