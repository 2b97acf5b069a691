/*
 * Takes ToolManager through unlocking by level with real pop-ups and checks three results against
 * each other: the saved list of unlocked tools, the pop-ups on screen and the runs of the callback
 * that continues the flow. The fixture writes the tool assets and starts with a level list before
 * a test asks for the manager, which is built on first use from both. Tests that need pop-ups
 * register the template and the opener first. Closing them one by one then shows when the callback
 * is let through.
 */
#include <climits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/save/BucketGameplay.h"
#include "game/screens/popups/NewToolUnlockedPopUp.h"
#include "game/tools/ToolManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Template.h"
#include "platform/engine/ui/RectTransform.h"
#include "sdk/core/UI/PopUpBase.h"
#include "tests/game/progression/PatrolProgressFixture.h"

namespace {

using Tool = ToolManager::Tool;

// Two tools at level 1, one at level 3, one that no tool asset names at 0, and PA, which is also a
// starting tool, at 2.
constexpr const char* TOOL_LIST = R"("toolSettings": {"toolData": [
    {"clientID": "Pursuit", "levelUnlockedOn": 1}, {"clientID": "Arrest", "levelUnlockedOn": 1},
    {"clientID": "Ghost", "levelUnlockedOn": 0}, {"clientID": "PA", "levelUnlockedOn": 2},
    {"clientID": "Ram", "levelUnlockedOn": 3}]})";

class ToolManagerTest : public zrtest::PatrolProgressFixture {
protected:
    void SetUp() override {
        PatrolProgressFixture::SetUp();
        // Ghost gets no asset here, so its entry in the level list resolves to no tool.
        for (const char* id : {"Pursuit", "Arrest", "Ram", "PA"})
            m_assets.Write(std::string("Tools/") + id + ".json", std::string(R"({"toolID": ")") + id + "\"}");
        StartWithSettings(TOOL_LIST);
        MakeGameplayCanvas();
    }
    static void RegisterPopUp() {
        engine::TemplateRegistry::Register(std::string(NewToolUnlockedPopUp::PATH), [](engine::GameObject& root) {
            root.AddComponent<engine::ui::RectTransform>();
            root.AddComponent<NewToolUnlockedPopUp>();
        });
        // The manager reaches the pop-up through this opener, and the template above is what Open
        // builds it from.
        ToolManager::SetUnlockPopUpOpener(&NewToolUnlockedPopUp::Open);
    }
    // The manager with every tool and PA from the start, past its first frame.
    ToolManager& Manager() {
        // Building on first use lets a test register the pop-up before the manager exists. Both
        // tool lists are set before the first frame runs.
        if (!m_manager) {
            m_manager = engine::GameObject::Create("ToolManager")->AddComponent<ToolManager>();
            m_manager->SetTools(engine::Resources::LoadAll<ToolScriptable>(ToolScriptable::FOLDER));
            m_manager->SetUnlockedFromTheStart({engine::Resources::Load<ToolScriptable>("Tools/PA")});
            RunFrames(1);
        }
        return *m_manager;
    }
    // The open unlock pop-ups' tools, in opening order.
    static std::vector<std::string> OpenPopUps() {
        std::vector<std::string> tools;
        for (const NewToolUnlockedPopUp* popUp : engine::Object::FindObjectsOfType<NewToolUnlockedPopUp>())
            tools.push_back(popUp->UnlockedTool()->toolID);
        return tools;
    }
    static void CloseFirstPopUp() {
        // At least one pop-up must be open, because front() on an empty vector is undefined.
        engine::Object::FindObjectsOfType<NewToolUnlockedPopUp>().front()->NoThanksPressed();
    }

    ToolManager* m_manager = nullptr;
    int m_flowRuns = 0;
};

TEST_F(ToolManagerTest, ALevelWithNewToolsWaitsForEachPopUpThenGoesOnOnce) {
    RegisterPopUp();
    Manager().TryUnlockTool(1, [this] { ++m_flowRuns; });
    // Both unlocks are in the save while their pop-ups are still open. PA comes first as the
    // starting tool.
    EXPECT_EQ(BucketGameplay::GetToolsUnlocked({}), (std::vector<std::string>{"PA", "Pursuit", "Arrest"}));
    EXPECT_EQ(OpenPopUps(), (std::vector<std::string>{"Pursuit", "Arrest"}));
    EXPECT_EQ(m_flowRuns, 0);

    CloseFirstPopUp();
    RunFrames(2);
    EXPECT_EQ(m_flowRuns, 0) << "one pop-up is still open";
    CloseFirstPopUp();
    RunFrames(2);
    EXPECT_EQ(m_flowRuns, 1);
    EXPECT_EQ(ZRCore::UI::PopUpBase::NumPopupsActive(), 0);
}

TEST_F(ToolManagerTest, ALevelWithoutNewToolsGoesOnAtOnceAndAMissedToolComesAtTheNext) {
    RegisterPopUp();
    // Ghost is due at level 0 but has no asset, so there is nothing to wait for and the callback
    // runs inside the call.
    Manager().TryUnlockTool(0, [this] { ++m_flowRuns; });  // only the tool no asset names is due
    EXPECT_EQ(m_flowRuns, 1);
    EXPECT_TRUE(OpenPopUps().empty());

    // Tools at or below the level are due, not just those at exactly 2: Pursuit and Arrest at 1
    // count, Ram at 3 does not.
    Manager().TryUnlockTool(2, [this] { ++m_flowRuns; });
    EXPECT_EQ(OpenPopUps(), (std::vector<std::string>{"Pursuit", "Arrest"}))
        << "the tools of level 1 come now; PA, a starting tool, shows none";
    CloseFirstPopUp();
    RunFrames(2);
    CloseFirstPopUp();
    // No frame runs between the last press and this check, so the callback has to run within that
    // press.
    EXPECT_EQ(m_flowRuns, 2);

    // Nothing is new at the same level a second time, so the flow goes on at once and the saved
    // list gains no duplicates.
    Manager().TryUnlockTool(2, [this] { ++m_flowRuns; });
    EXPECT_EQ(m_flowRuns, 3);
    EXPECT_EQ(BucketGameplay::GetToolsUnlocked({}), (std::vector<std::string>{"PA", "Pursuit", "Arrest"}));
}

TEST_F(ToolManagerTest, UnlockingIsIdempotent) {
    const Tool ram = Manager().GetToolDataFromClientID(ToolManager::RAM);
    ASSERT_NE(ram, nullptr);
    // The result tells whether this call did the unlocking: true the first time, false the second,
    // with Ram saved once.
    EXPECT_TRUE(Manager().Unlock(ram, false));
    EXPECT_FALSE(Manager().Unlock(ram, true));
    EXPECT_TRUE(OpenPopUps().empty());
    EXPECT_EQ(BucketGameplay::GetToolsUnlocked({}), (std::vector<std::string>{"PA", "Ram"}));
    EXPECT_TRUE(ToolManager::HasToolUnlocked(ToolManager::RAM));
    EXPECT_FALSE(ToolManager::HasToolUnlocked(ToolManager::ARREST));
}

TEST_F(ToolManagerTest, LookUpsAnswerTheListsOrTheirNeutralValues) {
    EXPECT_EQ(ToolManager::LevelUnlocked(ToolManager::RAM), 3);
    // An id outside the list answers INT_MAX, a level that no real one reaches, so it never looks
    // due.
    EXPECT_EQ(ToolManager::LevelUnlocked("Taser"), INT_MAX);
    EXPECT_EQ(Manager().GetToolDataFromClientID("Ghost"), nullptr);
    EXPECT_EQ(Manager().GetToolDataFromClientID(ToolManager::ARREST)->toolID, "Arrest");
}

TEST_F(ToolManagerTest, APopUpThatCannotOpenDoesNotHoldTheFlow) {
    Manager().TryUnlockTool(1, [this] { ++m_flowRuns; });  // no pop-up template
    // A pop-up that fails to open leaves nothing to wait for, yet the unlock itself stands.
    EXPECT_EQ(m_flowRuns, 1);
    EXPECT_TRUE(ToolManager::HasToolUnlocked(ToolManager::PURSUIT));
    EXPECT_TRUE(m_sdkLog.Contains("could not open"));
}

}  // namespace
