// The shipped driver characters play every named state through and call back once it has ended.

#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "game/patrol/drivers/CharacterController.h"
#include "game/patrol/drivers/CharacterTemplates.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Template.h"
#include "sdk/core/UI/AnimatorHelper.h"
#include "tests/support/EngineTest.h"

namespace {

using C = CharacterController;

// Needs only the engine and the registered templates, not the game flow. Seat makes a fresh
// character from one of them, and the second test builds a bare one instead.
class CharacterControllerTest : public zrtest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        CharacterTemplates::Register();
    }
    // Returns null when the template cannot be loaded, so the caller asserts on the result before
    // using it.
    static C* Seat() {
        const auto character =
            engine::Resources::Load<engine::Template>(std::string(CharacterTemplates::FOLDER) + "/Amira");
        return character ? engine::Object::Instantiate<C>(character) : nullptr;
    }
};

TEST_F(CharacterControllerTest, EveryPlayOperationPlaysItsStateThroughAndThenCallsBack) {
    struct Case {
        C::PlayOperation play;
        std::string_view state;
    };
    // PlayDriveOff expects the same state as PlaySit. All cases run on one character, so each
    // starts from wherever the one before it ended.
    const std::vector<Case> cases{
        {&C::PlaySit, C::ANIM_CHARACTER_SIT},
        {&C::PlaySitLookAt, C::ANIM_CHARACTER_SITLOOKAT},
        {&C::PlayReactionFriendly, C::ANIM_CHARACTER_FRIENDLY},
        {&C::PlayReactionNeutral, C::ANIM_CHARACTER_NEUTRAL},
        {&C::PlayReactionBad, C::ANIM_CHARACTER_BAD},
        {&C::PlayHappyLookAtIdle, C::ANIM_CHARACTER_HAPPYIDLE},
        {&C::PlaySitLookIdle, C::ANIM_CHARACTER_SITLOOKIDLE},
        {&C::PlayNervousLookAtIdle, C::ANIM_CHARACTER_NERVOUSIDLE},
        {&C::PlayAngryTicket, C::ANIM_CHARACTER_ANGRYTICKET},
        {&C::PlayArrested, C::ANIM_CHARACTER_ARRESTED},
        {&C::PlayDriveOff, C::ANIM_CHARACTER_SIT},
        {&C::PlayBribe, C::ANIM_CHARACTER_BRIBE},
        {&C::PlayBribeRejected, C::ANIM_CHARACTER_BRIBEREJECTED},
        {&C::PlayBribeIdle, C::ANIM_CHARACTER_BRIBEIDLE},
    };
    C* character = Seat();
    ASSERT_NE(character, nullptr);
    RunFrames(1);
    for (const Case& test : cases) {
        int calls = 0;
        (character->*test.play)([&calls] { ++calls; });
        // Two frames are enough to enter the state but not to finish it, so the callback must
        // still be at 0. The 2 s that follow have to outlast every state listed; a longer clip
        // needs a longer wait. Expecting exactly 1 also catches a callback that repeats.
        RunFrames(2);
        EXPECT_EQ(character->animatorHelper()->GetCurrentStateName(0), test.state);
        EXPECT_EQ(calls, 0) << test.state << " ended before it had played";
        RunFor(2.0f);
        EXPECT_EQ(calls, 1) << test.state;
    }
    EXPECT_EQ(m_log.Count(engine::LogType::Error), 0);
}

// No frame runs between the call and the check, so the callback has to come from inside
// PlayArrested itself.
TEST_F(CharacterControllerTest, ACharacterWithoutAnAnimatorHelperCallsBackAtOnce) {
    auto* character = engine::GameObject::Create("Character")->AddComponent<C>();
    int calls = 0;
    character->PlayArrested([&calls] { ++calls; });
    EXPECT_EQ(calls, 1);
}

}  // namespace
