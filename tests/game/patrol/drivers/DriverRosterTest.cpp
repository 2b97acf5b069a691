/*
 * Checks the shipped roster against the assets it names: each listed path must load as a driver,
 * and each character name must load as a template that can be instantiated. The tests read real
 * data, so a new roster entry is covered without a change here.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/patrol/drivers/CharacterController.h"
#include "game/patrol/drivers/CharacterTemplates.h"
#include "game/patrol/drivers/DriverData.h"
#include "game/patrol/drivers/DriverRoster.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "tests/support/EngineTest.h"

namespace {

class DriverRosterTest : public zrtest::EngineTest {};

// The random-driver memory compares paths with clientIDs, and the bribe reads the first crime.
TEST_F(DriverRosterTest, EveryShippedRandomDriverLoadsUnderItsClientIDWithACrime) {
    const auto roster = engine::Resources::Load<DriverRoster>(DriverRoster::PATH);
    ASSERT_NE(roster, nullptr);
    // Pointers, so the three lists are walked without copying them.
    for (const auto* category : {&roster->goodDrivers, &roster->mediumDrivers, &roster->badDrivers}) {
        // An empty list would otherwise pass, since the loop below would check nothing.
        ASSERT_FALSE(category->empty());
        for (const std::string& path : *category) {
            const auto driver = engine::Resources::Load<DriverData>(path);
            ASSERT_NE(driver, nullptr) << path;
            EXPECT_EQ(driver->clientID, path);
            EXPECT_FALSE(driver->crimes.empty()) << path;
        }
    }
    EXPECT_FALSE(roster->numberPlates.empty());
}

TEST_F(DriverRosterTest, EveryRosterCharacterIsATemplateWithItsTrueAndClaimedIdentity) {
    // Has to come before the loads below, which find the characters through their registered
    // templates.
    CharacterTemplates::Register();
    const auto roster = engine::Resources::Load<DriverRoster>(DriverRoster::PATH);
    ASSERT_NE(roster, nullptr);
    ASSERT_FALSE(roster->characters.empty());
    for (const std::string& name : roster->characters) {
        const auto character = engine::Resources::Load<engine::Template>(std::string(CharacterTemplates::FOLDER) + "/" + name);
        ASSERT_NE(character, nullptr) << name;
        // Name, age and head are read from an instance, because the template itself is not a
        // character object.
        const auto* controller = engine::Object::Instantiate(character)->GetComponent<CharacterController>();
        ASSERT_NE(controller, nullptr);
        EXPECT_FALSE(controller->Name().empty());
        // A claimed name equal to the true one would leave no lie to notice.
        EXPECT_NE(controller->IncorrectName(), controller->Name());
        EXPECT_GT(controller->Age(), 0);
        ASSERT_NE(controller->head(), nullptr);
    }
}

}  // namespace
