/*
 * Runs the game's save data through whole launches against the fixture's stored preferences: the
 * buckets load in a fixed order, the key constants keep their stored texts, and progress left
 * under two old keys moves into the game core's bucket. Launch() builds a new manager over one
 * shared interface, so a later launch reads what an earlier one saved. The migration cases rely on
 * that order: write through one manager, save, destroy it, then launch again and read.
 */
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "game/boot/ProjectSaveDataInterface.h"
#include "game/save/BucketGameplay.h"
#include "kit/ObjectCustomisation/BucketObjectCustomisation.h"
#include "kit/SaveData/BucketGameplaySubmodule.h"
#include "kit/Tournaments/BucketTournaments.h"
#include "platform/engine/GameObject.h"
#include "sdk/core/SaveData/BucketGameCore.h"
#include "sdk/core/SaveData/SaveDataManager.h"
#include "tests/sdk/core/SaveData/SaveDataFixture.h"

namespace {

using ZRCore::SaveData::BucketGameCore;
using ZRCore::SaveData::SaveDataManager;

class GameBucketsTest : public zrtest::SaveDataFixture {
protected:
    // A launch's save data: every bucket registered and loaded from the preferences file.
    [[nodiscard]] std::unique_ptr<SaveDataManager> Launch() {
        auto manager = std::make_unique<SaveDataManager>();
        manager->Initialise(m_interface, {}, nullptr);
        return manager;
    }

    // Set while the test object is constructed, so it exists before any test body runs. Every
    // launch within one test uses this same interface, and the tests never delete it.
    ProjectSaveDataInterface* m_interface =
        engine::GameObject::Create("SaveDataInterface")->AddComponent<ProjectSaveDataInterface>();
};

TEST_F(GameBucketsTest, TheGameRegistersItsBucketsAfterTheSdksInItsOwnOrder) {
    const auto manager = Launch();

    std::vector<std::string> loaded = BucketsLogged("decompressed data");
    // Stops the test when fewer than seven names were logged; otherwise end() - 7 below would
    // point before begin().
    ASSERT_GE(loaded.size(), 7u);
    // Just the last seven names are compared, so the SDK may load any number of buckets ahead of
    // them without breaking this test.
    loaded.erase(loaded.begin(), loaded.end() - 7);
    EXPECT_EQ(loaded, (std::vector<std::string>{"PUSH_NOTIFICATIONS", "BUCKET_ZR_OBJECT_CUSTOMISATION",
                                                "BUCKET_PRIZE_BOX", "BUCKET_GAMEPLAYSUBMODULE", "BUCKET_GAMEPLAY",
                                                "BUCKET_LEADERBOARD", "BUCKET_OBJECT_CUSTOMISATION"}));
    // The tournaments key has no bucket here, and asking for it gives null.
    EXPECT_EQ(manager->GetBucketForKey(BucketTournaments::BUCKET_KEY), nullptr);
}

// Stored files from earlier versions are found only under these texts, misspellings included.
TEST(GameBucketKeysTest, KeysKeepTheirStoredTexts) {
    // A constant and its text can differ by more than spelling: UPGRADE_UNAFFORD_COUNT is stored
    // as "upgrade_unafford_cost". Neither can be derived from the other, so each pair is written
    // out.
    const std::vector<std::pair<std::string_view, std::string_view>> keys{
        {BucketGameplay::THEME_BAR_PROGRESS, "bar_theme_progress"},
        {BucketGameplay::DAY_OF_WEEK, "day_of_week"},
        {BucketGameplay::UNLOCKED_THEMES, "unlocked_themes"},
        {BucketGameplay::COMPLETED_LEVELS_ON_THEME, "completed_levels_on_theme"},
        {BucketGameplay::CURRENT_LIGHTING, "current_lighting"},
        {BucketGameplay::LAST_LEVEL_STARTED_WITH_CITY_MAP, "LAST_LEVEL_STARTED_WITH_CITY_MAP"},
        {BucketGameplay::QUTE_REWARD_POP_UP_SHOWN_COUNT, "QUTE_REWARD_POP_UP_SHOWN_COUNT"},
        {BucketObjectCustomisation::UNAVAILABLE_ITEMS, "unavailble_items"},
        {BucketGameplaySubmodule::EQUIPPED_ITEMS, "equiped_items"},
        {BucketGameplaySubmodule::UPGRADE_UNAFFORD_COUNT, "upgrade_unafford_cost"},
        {BucketGameplaySubmodule::UPGRADE_AFFORD_COUNT, "upgrade_afford_cost"},
        {BucketGameplaySubmodule::SEEN_ITEMS, "seen_cosmetics"},
    };
    for (const auto& [key, text] : keys) EXPECT_EQ(key, text);
}

struct MigrationCase {
    const char* name;
    // Empty means the old key is never written, which is a different stored state from a written
    // -1, though both must leave the game core's value alone.
    std::optional<int> legacyLevel;
    std::optional<int> legacyStage;
    int expectedLevel;  // the game core held 4 and 3 before
    int expectedStage;
};

class LegacyProgressMigrationTest : public GameBucketsTest, public testing::WithParamInterface<MigrationCase> {};

TEST_P(LegacyProgressMigrationTest, MovesPresentValuesToTheGameCoreAndDeletesBothOldKeys) {
    const MigrationCase& c = GetParam();
    {
        // The old values are set after this launch has loaded, so it is the second launch that
        // finds them. The block ends this manager's life before then.
        const auto older = Launch();
        BucketGameCore* core = older->GetBucket<BucketGameCore>();
        core->SetInt(BucketGameCore::PROGRESS_MANAGER_LEVEL_INDEX, 4);
        core->SetInt(BucketGameCore::PROGRESS_MANAGER_STAGE_INDEX, 3);
        auto* legacy = older->GetBucket<BucketGameplaySubmodule>();
        if (c.legacyLevel) legacy->SetInt(BucketGameplaySubmodule::PROGRESS_MANAGER_LEVEL, *c.legacyLevel);
        if (c.legacyStage) legacy->SetInt(BucketGameplaySubmodule::PROGRESS_MANAGER_STAGE, *c.legacyStage);
        older->Save();
    }

    const auto manager = Launch();

    const BucketGameCore* core = manager->GetBucket<BucketGameCore>();
    // The default -9 is stored by no case, so a missing key cannot be mistaken for a real value,
    // not even for -1.
    EXPECT_EQ(core->GetInt(BucketGameCore::PROGRESS_MANAGER_LEVEL_INDEX, -9), c.expectedLevel);
    EXPECT_EQ(core->GetInt(BucketGameCore::PROGRESS_MANAGER_STAGE_INDEX, -9), c.expectedStage);
    const auto* legacy = manager->GetBucket<BucketGameplaySubmodule>();
    // Reading the default back shows that the key itself is gone, also in the case that had stored
    // -1 in it.
    EXPECT_EQ(legacy->GetInt(BucketGameplaySubmodule::PROGRESS_MANAGER_LEVEL, -9), -9);
    EXPECT_EQ(legacy->GetInt(BucketGameplaySubmodule::PROGRESS_MANAGER_STAGE, -9), -9);
}

// The two values move independently: with 7 and nothing stored, level 4 becomes 7 while stage 3
// stays. Zero counts as present, and a lower value still wins: 0 and 2 replace 4 and 3.
INSTANTIATE_TEST_SUITE_P(Cases, LegacyProgressMigrationTest,
                         testing::Values(MigrationCase{"NothingStored", std::nullopt, std::nullopt, 4, 3},
                                         MigrationCase{"LevelOnly", 7, std::nullopt, 7, 3},
                                         MigrationCase{"MinusOneIsAbsent", -1, -1, 4, 3},
                                         MigrationCase{"BothOverwrite", 0, 2, 0, 2}),
                         [](const testing::TestParamInfo<MigrationCase>& info) { return info.param.name; });

}  // namespace
