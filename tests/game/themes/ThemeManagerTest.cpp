/*
 * Plays levels against the theme manager and checks which theme and lighting each one gets. Theme
 * and lighting files come from a temporary assets folder, while the unlocked themes and the
 * current lighting sit in the gameplay bucket. PlayLevel sets the theme up and then stores the
 * progress, and that stored value is what the next level moves on from. The last two tests call
 * static functions and need none of this.
 */
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/boot/ProjectSaveDataInterface.h"
#include "game/save/BucketGameplay.h"
#include "game/themes/ThemeManager.h"
#include "platform/engine/GameObject.h"
#include "sdk/core/SaveData/SaveDataManager.h"
#include "sdk/core/Umbrella.h"
#include "tests/sdk/core/SaveData/SaveDataFixture.h"
#include "tests/support/TempAssetsFolder.h"

namespace {

// The theme step over the game's buckets, with the themes of the test's own resources.
class ThemeManagerTest : public zrtest::SaveDataFixture {
protected:
    void SetUp() override {
        SaveDataFixture::SetUp();
        // The save data manager is initialised before the umbrella gets it; it is the only service
        // these tests supply.
        m_manager.Initialise(engine::GameObject::Create("SaveData")->AddComponent<ProjectSaveDataInterface>(), {},
                             nullptr);
        ZRCore::Umbrella::InitialiseCoreUmbrella(nullptr, &m_manager, nullptr, nullptr, nullptr, nullptr, nullptr,
                                                 nullptr, nullptr, nullptr, nullptr);
        // The number in the file name is also the lighting type: 0 is day, 1 sunset and 2 night.
        for (const char* type : {"0", "1", "2"})
            m_assets->Write(std::string("Lighting/L") + type + ".json", std::string(R"({"lightingType": )") + type + "}");
    }
    void TearDown() override {
        // The umbrella points at m_manager, a member of this fixture, so it has to let go before
        // the save data is torn down.
        ZRCore::Umbrella::Withdraw();
        m_assets.reset();
        SaveDataFixture::TearDown();
    }
    // The id serves as both file name and clientID. The lightings are pasted in as raw JSON, so
    // they must be a complete array with its brackets.
    void Theme(const std::string& id, const std::string& lightings, int startingLighting = 0) const {
        m_assets->Write("Themes/" + id + ".json", R"({"clientID": ")" + id + R"(", "startingLighting": )" +
                                                      std::to_string(startingLighting) + R"(, "lightingData": )" +
                                                      lightings + "}");
    }
    // One level on the stored loop, as the game flow runs it: the unlocks and the theme step at its
    // start, the progress stored at its completion.
    [[nodiscard]] LightingType PlayLevel(bool justUnlocked = false) {
        // The result of UnlockThemes is dropped and justUnlocked passed in its place, so a test
        // can play an unlock level without arranging an unlock.
        ThemeManager* themes = ThemeManager::Instance();
        (void)themes->UnlockThemes();
        themes->SetupTheme(justUnlocked);
        themes->StoreThemeProgress();
        // COUNT stands for no active lighting, so that case cannot pass for a real type.
        return themes->activeLightingData() ? themes->activeLightingData()->lightingType : LightingType::COUNT;
    }

    ZRCore::SaveData::SaveDataManager m_manager;
    // Built together with the fixture, since SetUp already writes files into it.
    std::optional<zrtest::TempAssetsFolder> m_assets{std::in_place};
};

TEST_F(ThemeManagerTest, LevelsStepThroughDaySunsetAndNightFromNothingStored) {
    Theme("City", R"(["Lighting/L0", "Lighting/L1", "Lighting/L2"])");
    BucketGameplay::SetUnlockedThemes({"City"});

    std::vector<LightingType> lightings;
    // The fourth level is the one that shows the wrap from night, 2, back to day, 0.
    for (int level = 0; level < 4; ++level) lightings.push_back(PlayLevel());

    EXPECT_EQ(lightings, (std::vector<LightingType>{LightingType::DAY, LightingType::SUNSET, LightingType::NIGHT,
                                                    LightingType::DAY}));
    EXPECT_EQ(ThemeManager::Instance()->activeThemeData()->clientID, "City");
}

// The unlock level shows the theme's starting lighting; the next level goes on from the stored one.
TEST_F(ThemeManagerTest, AJustUnlockedThemeStartsWithItsOwnLightingWithoutMovingTheSequence) {
    Theme("City", R"(["Lighting/L0", "Lighting/L1", "Lighting/L2"])", 2);
    BucketGameplay::SetUnlockedThemes({"City"});
    BucketGameplay::SetCurrentLighting(0);

    // The level shows type 2, but the stored value stays 0, so the next level takes 0 + 1 = 1,
    // sunset. Had 2 been stored, the next would have wrapped to day.
    EXPECT_EQ(PlayLevel(true), LightingType::NIGHT);
    EXPECT_EQ(PlayLevel(), LightingType::SUNSET);
}

TEST_F(ThemeManagerTest, AMissingLightingTypeFallsToTheNextOneTheThemeHas) {
    Theme("Dusk", R"(["Lighting/L2"])");
    Theme("Bare", "[]");
    BucketGameplay::SetUnlockedThemes({"Dusk"});

    // With nothing stored the sequence would begin at day; the theme has neither day nor sunset,
    // so the search ends at night.
    EXPECT_EQ(PlayLevel(), LightingType::NIGHT);

    BucketGameplay::SetUnlockedThemes({"Bare"});
    EXPECT_EQ(PlayLevel(), LightingType::NIGHT);  // none found: the previous lighting stays
    EXPECT_TRUE(Logged("Can not find lighting data"));
}

TEST(ThemeManagerListTest, AStringGoesInAtItsIndexWithTheOthersInOrder) {
    const std::vector<std::string> list{"a", "b"};
    EXPECT_EQ(ThemeManager::AddStringAtIndex(list, "x", 0), (std::vector<std::string>{"x", "a", "b"}));
    // An index equal to the size, here 2, is still valid and appends.
    EXPECT_EQ(ThemeManager::AddStringAtIndex(list, "x", 2), (std::vector<std::string>{"a", "b", "x"}));
    EXPECT_EQ(ThemeManager::AddStringAtIndex({}, "x", 0), (std::vector<std::string>{"x"}));
}

TEST(ThemeManagerIdTest, ThemeIdsThatWouldLeaveTheThemesFolderLoadNothing) {
    // The id becomes part of a file path. "Sub/City" would stay below the themes folder and must
    // give null as well: an id is a plain name, not a path.
    for (const char* id : {"../Levels/C01", "Sub/City", "/City", "..", ""}) EXPECT_EQ(ThemeManager::GetThemeData(id), nullptr) << id;
}

}  // namespace
