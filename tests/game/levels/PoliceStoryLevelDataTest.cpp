// A story level's dispatch and case-solved messages come in the player's language.

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "game/levels/PoliceStoryLevelData.h"
#include "platform/engine/Resources.h"
#include "sdk/core/Umbrella.h"
#include "sdk/services/Localisation/TextManager.h"
#include "tests/support/EngineTest.h"

namespace {

class PoliceStoryLevelDataTest : public zrtest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The record types are registered before the test loads its level, which has to come back
        // as a PoliceStoryLevelData for the cast to succeed.
        LevelData::RegisterRecordTypes();
        m_texts.Initialise();
        // The umbrella gets the address of a fixture member, so the texts are initialised before
        // they can be reached through it.
        ZRCore::Umbrella::InitialiseLocalisationUmbrella(&m_texts);
    }
    void TearDown() override {
        // This runs while m_texts still exists, since the fixture's members are destroyed only
        // after TearDown has returned.
        ZRCore::Umbrella::Withdraw();
        EngineTest::TearDown();
    }

    ZRLocalisation::Localisation::TextManager m_texts;
};

TEST_F(PoliceStoryLevelDataTest, TheMessagesAreTheShippedTextsOfTheirKeys) {
    // A failed load and a record of another type both give null here, and the assertion then ends
    // the test before the pointer is used.
    const auto level = std::dynamic_pointer_cast<PoliceStoryLevelData>(
        engine::Resources::Load<LevelData>(std::string(LevelData::FOLDER_LOCATION) + "ps_level_cemetery"));
    ASSERT_NE(level, nullptr);

    EXPECT_EQ(level->GetLocalisedDispatchText(), "Dispatch: strange lights reported in the old cemetery after dark.");
    EXPECT_EQ(level->GetLocallisedCaseSolvedText(), "The grave robbers are in custody. The dead can rest in peace.");
}

}  // namespace
