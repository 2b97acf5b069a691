/*
 * Runs the migration component against old lists written by hand into the gameplay bucket, and
 * checks what the customisation manager reports afterwards. The constructor adds the bucket and
 * SetUp the catalogue. The first test then writes the lists, starts the manager, starts the
 * migration and steps frames one at a time, since the moment of the move is part of what is
 * checked.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/cosmetics/BucketObjectCustomisation.h"
#include "game/cosmetics/LegacyObjectCustomisationSaveDataMigration.h"
#include "game/save/BucketGameplay.h"
#include "platform/engine/GameObject.h"
#include "tests/kit/ObjectCustomisation/CosmeticsFixture.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Legacy = LegacyObjectCustomisation::BucketObjectCustomisation;

// Lights (several worn): roof (default), grille 200, spot 300. Older versions kept the lights'
// unlocked and worn lists in the gameplay bucket.
class LegacyObjectCustomisationSaveDataMigrationTest : public zrtest::CosmeticsFixture {
protected:
    LegacyObjectCustomisationSaveDataMigrationTest() {
        // Handed over in the constructor, so it is in place before CosmeticsFixture::SetUp runs.
        AlsoRegisterBuckets([](ZRCore::SaveData::SaveDataManager& saveData) { saveData.RegisterBucket<BucketGameplay>(); });
    }

    void SetUp() override {
        CosmeticsFixture::SetUp();
        m_lights = AddCategory("lights", true);
        AddItem("roof", m_lights, {.isDefault = true});
        AddItem("grille", m_lights, {.price = 200});
        AddItem("spot", m_lights, {.price = 300});
    }

    LegacyObjectCustomisationSaveDataMigration& StartMigration() {
        auto* migration = engine::GameObject::Create("LegacyMigration")->AddComponent<LegacyObjectCustomisationSaveDataMigration>();
        // Set before any frame runs, so the mapping from category to sub-key is there when the
        // lists move.
        migration->SetSubKeyStructs({{m_lights, "lights"}});
        return *migration;
    }
    static std::vector<std::string> LegacyList(const auto& key) { return BucketGameplay::GetBucket()->Get(key, "lights", {}); }

    Category m_lights;
};

TEST_F(LegacyObjectCustomisationSaveDataMigrationTest, MovesTheOldListsInOnceAFrameAfterItStartsAndEmptiesThem) {
    BucketGameplay::GetBucket()->Set(Legacy::ITEMS_UNLOCKED, "lights", {"grille", "spot"});
    BucketGameplay::GetBucket()->Set(Legacy::ITEMS_EQUIPPED, "lights", {"grille"});
    StartManager();
    LegacyObjectCustomisationSaveDataMigration& migration = StartMigration();

    RunFrames(1);
    EXPECT_FALSE(Manager::Instance()->HasUnlocked("spot")) << "the lists move a frame after the start";
    RunFrames(1);
    EXPECT_TRUE(Manager::Instance()->HasUnlocked("grille"));
    EXPECT_TRUE(Manager::Instance()->HasUnlocked("spot"));
    // The roof stays on beside the grille because the category allows several; the spot was only
    // in the unlocked list, so it is owned but not worn.
    EXPECT_THAT(Equipped(), ElementsAre("roof", "grille"));
    EXPECT_THAT(LegacyList(Legacy::ITEMS_UNLOCKED), IsEmpty());
    EXPECT_THAT(LegacyList(Legacy::ITEMS_EQUIPPED), IsEmpty());

    // A second pass finds nothing to move, so the multi-worn grille is not toggled off again.
    migration.MigrateData();
    EXPECT_THAT(Equipped(), ElementsAre("roof", "grille"));
}

TEST_F(LegacyObjectCustomisationSaveDataMigrationTest, WithNothingStoredNothingChanges) {
    StartManager();
    StartMigration();
    // As many frames as the move takes in the test above, so the unchanged state is not merely a
    // move still to come.
    RunFrames(2);
    EXPECT_FALSE(Manager::Instance()->HasUnlocked("grille"));
    EXPECT_THAT(Equipped(), ElementsAre("roof"));
}

}  // namespace
