/*
 * Pins the number and name of selected shared systems and the length of the list, because ids are
 * also written as plain numbers, such as 15 for CORE in a settings asset, and would change meaning
 * if the list were reordered.
 */
#include <gtest/gtest.h>

#include "sdk/base/Debugging/SharedSystems.h"

namespace {

TEST(SharedSystemsTest, IdsAndNamesFollowTheListOrder) {
    struct Case {
        SharedSystems::Systems id;
        int value;
        const char* name;
    };
    const Case cases[] = {
        {SharedSystems::SERVER, 0, "SERVER"},
        {SharedSystems::UIIMAGE_PICKER, 13, "UIIMAGE_PICKER"},
        {SharedSystems::CORE, 15, "CORE"},
        {SharedSystems::MARKET, 18, "MARKET"},
        {SharedSystems::ADS, 19, "ADS"},
        {SharedSystems::SAVE_DATA, 27, "SAVE_DATA"},
        {SharedSystems::XPSYSTEM, 33, "XPSYSTEM"},
        {SharedSystems::ATTRIBUTION, 42, "ATTRIBUTION"},
        {SharedSystems::ANALYTICS_V2, 44, "ANALYTICS_V2"},
        {SharedSystems::GAME_CORE, 45, "GAME_CORE"},
        {SharedSystems::LOADING, 48, "LOADING"},
        {SharedSystems::FIREBASE, 49, "FIREBASE"},
        {SharedSystems::LIFE_SYSTEM, 52, "LIFE_SYSTEM"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(static_cast<int>(c.id), c.value) << c.name;
        // An id doubles as the index of its name: ADS is 19, so NAMES[19] must be "ADS".
        EXPECT_EQ(SharedSystems::NAMES[static_cast<std::size_t>(c.id)], c.name);
    }
    EXPECT_EQ(SharedSystems::NAMES.size(), 53u);
}

}  // namespace
