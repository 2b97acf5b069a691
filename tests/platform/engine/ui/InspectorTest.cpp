/*
 * Inspector gives a textual view of the UI: lists of what is visible, a way to click a button by
 * name, and a printed summary. The fixture mixes objects that belong in those lists with ones that
 * must stay out, and the tests compare whole lists, so an extra entry fails as surely as a missing
 * one. Clicks that get through are recorded by label in m_clicked, which shows which handlers
 * really ran.
 */
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Inspector.h"
#include "platform/engine/ui/Text.h"
#include "tests/support/EngineTest.h"

namespace engine::ui {
namespace {

// UI/CoreCanvas (order 10): Popup with Title, Ok, Retry (not interactable), Close (inactive),
// Faded (alpha 0) with Ghost; GameCanvas (order 0): Score and Play. The core canvas is made
// first but draws last.
class InspectorTest : public zrtest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // This root has no canvas. Paths begin at the canvas, so its name must not appear in them.
        auto* ui = GameObject::Create("UI");
        GameObject* core = AddChild(ui, "CoreCanvas");
        core->AddComponent<Canvas>()->SetSortingOrder(10);
        GameObject* popup = AddChild(core, "Popup");
        AddText(popup, "Title", "Well done!\nLevel 3");
        m_ok = AddButton(popup, "OkButton", "OK");
        m_retry = AddButton(popup, "RetryButton", "Retry");
        m_retry->SetInteractable(false);
        m_close = AddButton(popup, "CloseButton", "Close");
        m_close->gameObject()->SetActive(false);
        GameObject* faded = AddChild(popup, "Faded");
        // The button below is active and interactable in itself. Only the zero alpha of the group
        // above hides it and its label.
        faded->AddComponent<CanvasGroup>()->SetAlpha(0);
        AddButton(faded, "GhostButton", "Ghost");

        GameObject* game = GameObject::Create("GameCanvas");
        game->AddComponent<Canvas>();
        AddText(game, "Score", "Score 10");
        // A text with no characters shows nothing and has to be left out of the lists.
        AddText(game, "Empty", "");
        m_play = AddButton(game, "PlayButton", "Play");
    }

    static GameObject* AddChild(GameObject* parent, const char* name) {
        auto* child = GameObject::Create(name);
        child->transform()->SetParent(parent->transform(), false);
        return child;
    }
    static void AddText(GameObject* parent, const char* name, const char* text) {
        AddChild(parent, name)->AddComponent<Text>()->SetText(text);
    }
    // The label sits on a child, as a button's text does.
    Button* AddButton(GameObject* parent, const char* name, const char* label) {
        // The handler keeps the label as a pointer, so callers must pass text that outlives the
        // subscription, such as the literals used here. m_clicked stores its own copy as a string.
        auto* button = AddChild(parent, name)->AddComponent<Button>();
        AddText(button->gameObject(), "Label", label);
        m_subscriptions.push_back(button->onClick().Subscribe([this, label] { m_clicked.push_back(label); }));
        return button;
    }

    Button* m_ok = nullptr;
    Button* m_retry = nullptr;
    Button* m_close = nullptr;
    Button* m_play = nullptr;
    std::vector<std::string> m_clicked;
    std::vector<ZRCore::Subscription> m_subscriptions;
};

TEST_F(InspectorTest, ListsVisibleTextsAndButtonsInDrawingOrder) {
    // Each entry is flattened into one string, so that a failed comparison prints a readable list.
    // The empty text and the labels of Close and Ghost are missing from the expected result, while
    // Retry stays, because a button that cannot be pressed is still visible.
    std::vector<std::string> texts;
    for (const auto& text : Inspector::VisibleTexts()) texts.push_back(text.path + " = " + text.text);
    EXPECT_EQ(texts, (std::vector<std::string>{
                         "GameCanvas/Score = Score 10",
                         "GameCanvas/PlayButton/Label = Play",
                         "CoreCanvas/Popup/Title = Well done!\nLevel 3",
                         "CoreCanvas/Popup/OkButton/Label = OK",
                         "CoreCanvas/Popup/RetryButton/Label = Retry",
                     }));

    // The label comes from the text on the button's child. Retry is listed but marked off; Close
    // and Ghost are not listed at all.
    std::vector<std::string> buttons;
    for (const auto& button : Inspector::Buttons())
        buttons.push_back(button.path + " [" + button.label + "]" + (button.interactable ? "" : " off"));
    EXPECT_EQ(buttons, (std::vector<std::string>{
                           "GameCanvas/PlayButton [Play]",
                           "CoreCanvas/Popup/OkButton [OK]",
                           "CoreCanvas/Popup/RetryButton [Retry] off",
                       }));
}

TEST_F(InspectorTest, ClicksAButtonByLabelOrPath) {
    // One call goes by label and one by path, yet both are recorded by label, since that is what
    // the handlers write down.
    EXPECT_TRUE(Inspector::Click("OK"));
    EXPECT_TRUE(Inspector::Click("GameCanvas/PlayButton"));
    EXPECT_EQ(m_clicked, (std::vector<std::string>{"OK", "Play"}));
}

TEST_F(InspectorTest, RefusesButtonsAPlayerCouldNotPress) {
    // Each name fails for a reason of its own. Retry is not interactable, Close is inactive
    // whether asked for by label or by path, and Ghost is under the faded group. Ok differs in
    // case from the label OK, and the last path starts above the canvas.
    for (const char* name :
         {"Retry", "Close", "CoreCanvas/Popup/CloseButton", "Ghost", "Ok", "UI/CoreCanvas/Popup/OkButton"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(Inspector::Click(name));
        EXPECT_TRUE(m_log.Contains(std::string("'") + name + "'"));
    }
    // The full wording is checked once; the loop only asks that the log quotes the requested name.
    EXPECT_TRUE(m_log.Contains("no interactable button has the path or label 'Retry'"));
    // Disabling the component is enough for a refusal, even though its object stays active.
    m_play->SetEnabled(false);
    EXPECT_FALSE(Inspector::Click("Play"));
    EXPECT_TRUE(m_clicked.empty());
}

// The handler's exception must not escape from Click. It ends up in the log together with the
// button's name, and Click still returns true because the button was found and pressed.
TEST_F(InspectorTest, AFaultyClickHandlerIsLoggedAndTheClickStillCounts) {
    const auto failing = m_ok->onClick().Subscribe([] { throw std::runtime_error("broken handler"); });
    EXPECT_TRUE(Inspector::Click("OK"));
    EXPECT_TRUE(m_log.Contains("broken handler"));
    EXPECT_TRUE(m_log.Contains("OkButton"));
}

TEST_F(InspectorTest, DescribesTheScreenForTheTerminal) {
    // The output is compared as a whole, spacing included. The line break in the title is written
    // as a backslash and an n, which keeps every text on one line. Buttons are numbered from 1 in
    // the same drawing order as the lists.
    EXPECT_EQ(Inspector::Describe(),
              "Texts:\n"
              "  \"Score 10\"  GameCanvas/Score\n"
              "  \"Play\"  GameCanvas/PlayButton/Label\n"
              "  \"Well done!\\nLevel 3\"  CoreCanvas/Popup/Title\n"
              "  \"OK\"  CoreCanvas/Popup/OkButton/Label\n"
              "  \"Retry\"  CoreCanvas/Popup/RetryButton/Label\n"
              "Buttons:\n"
              "  1. \"Play\"  GameCanvas/PlayButton\n"
              "  2. \"OK\"  CoreCanvas/Popup/OkButton\n"
              "  3. \"Retry\"  CoreCanvas/Popup/RetryButton  (not interactable)\n");
}

}  // namespace
}  // namespace engine::ui
