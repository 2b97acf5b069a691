// The character selection switches between its two shots by priority and sends the gender
// choice's officers away.

#include "game/cameras/CharacterSelectController.h"

#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/engine/cameras/VirtualCamera.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::GameObject;

using CharacterSelectControllerTest = zrtest::EngineTest;

TEST_F(CharacterSelectControllerTest, EachShotTakesTheActivePriorityAndTheOtherTheInactiveOne) {
    auto* gender = GameObject::Create("GenderCam")->AddComponent<engine::VirtualCamera>();
    auto* player = GameObject::Create("PlayerCam")->AddComponent<engine::VirtualCamera>();
    auto* controller = GameObject::Create("CharacterSelect")->AddComponent<CharacterSelectController>();
    controller->SetGenderCam(gender);
    controller->SetPlayerCam(player);

    // The gender shot goes first so that the second call has a state to undo, from 10 and 9 to 9
    // and 10. A switch that raised its own camera without lowering the other would leave both at
    // 10, and priority would no longer decide between them.
    controller->UseGenderCam();
    EXPECT_EQ(gender->priority(), 10);
    EXPECT_EQ(player->priority(), 9);
    controller->UsePlayerCam();
    EXPECT_EQ(gender->priority(), 9);
    EXPECT_EQ(player->priority(), 10);
    // The engine's own choice is asked as well, since the two numbers matter by how they rank the
    // cameras.
    EXPECT_EQ(engine::VirtualCamera::HighestPriority(), player);
}

TEST_F(CharacterSelectControllerTest, HidingTheGenderChoiceSendsEveryListedOfficerAway) {
    GameObject* male = GameObject::Create("Male");
    GameObject* female = GameObject::Create("Female");
    GameObject* bystander = GameObject::Create("Bystander");
    auto* controller = GameObject::Create("CharacterSelect")->AddComponent<CharacterSelectController>();
    // The bystander is left off the list, so its staying active shows that the call works from the
    // list.
    controller->SetGenderSelectOfficers({male, female});
    controller->HideGenderSelectOfficers();
    EXPECT_FALSE(male->activeSelf());
    EXPECT_FALSE(female->activeSelf());
    EXPECT_TRUE(bystander->activeSelf());
}

}  // namespace
