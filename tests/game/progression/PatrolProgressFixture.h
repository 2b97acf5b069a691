#pragma once
// The game flow (GameFlowFixture) with the backend's progress values and tool list of the test's
// own, and a gameplay canvas for pop-ups. The settings blocks are JSON members of
// halvornGameSettings; the theme and story blocks that the flow needs are written with them.

#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/RectTransform.h"
#include "tests/game/flow/GameFlowFixture.h"

namespace zrtest {

class PatrolProgressFixture : public GameFlowFixture {
protected:
    // Each decision's value; "chaseValue" 0.6 is large enough to matter where CHASE counts as 0.
    static constexpr const char* PROGRESSION =
        R"("progressionSettings": {"letGoValue": 0.1, "ticketValue": 0.2, "arrestValue": 0.4, "ramValue": 0.5,
                                   "chaseValue": 0.6})";

    // rootMembers, when given, are members of the settings object beside halvornGameSettings.
    void WriteSettings(const std::string& members, const std::string& rootMembers = {}) const {
        m_assets.Write("FirebaseConfigs/VornaGameSettings.json",
                       R"({"halvornGameSettings": {"themeSettings": {"themeData": [{"clientID": "City", "unlockOnLevel": 0}],
                           "changeThemeEveryXLevels": 3}, "policeStorySettings": {"policeStoryEveryXLevels": 0}, )" +
                           members + "}" + (rootMembers.empty() ? "" : ", " + rootMembers) + "}");
    }
    // The settings online, without the game managers.
    void StartWithSettings(const std::string& members) {
        WriteSettings(members);
        ASSERT_TRUE(StartOnline());
    }
    // A gameplay canvas the core UI shows pop-ups on.
    void MakeGameplayCanvas() {
        engine::GameObject* canvasObject = engine::GameObject::Create("GameplayCanvas");
        canvasObject->AddComponent<engine::ui::RectTransform>();
        m_coreUI.SetGameplayCanvas(canvasObject->AddComponent<engine::ui::Canvas>());
    }
};

}  // namespace zrtest
