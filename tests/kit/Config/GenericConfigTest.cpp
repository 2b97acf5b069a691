// Settings-asset singleton: where the asset is looked up, and the defaults of a missing one.

#include <filesystem>
#include <memory>

#include <gtest/gtest.h>

#include "kit/Config/GenericConfig.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempAssetsFolder.h"
#include "tests/support/TempFolder.h"

namespace kittest {
// Sits in a namespace, so its asset name carries that too: kittest.PatrolConfig. The default of 3
// differs from the 5, 7 and 9 used in the tests, so the value read back tells which source
// answered.
struct PatrolConfig : ZRGameplay::GenericConfig<PatrolConfig> {
    int m_lanes = 3;
    ZR_FIELDS(m_lanes)
};
}  // namespace kittest

// A record in no namespace is found by its class name alone.
struct KitGlobalConfig : ZRGameplay::GenericConfig<KitGlobalConfig> {
    int m_lanes = 3;
    ZR_FIELDS(m_lanes)
};

namespace {
using kittest::PatrolConfig;

class GenericConfigTest : public ::testing::Test {
protected:
    void TearDown() override {
        // The records are static and outlive a test. Clearing both makes the next test's first
        // Instance() call look its asset up again instead of getting a leftover.
        PatrolConfig::SetInstance(nullptr);
        KitGlobalConfig::SetInstance(nullptr);
    }

    zrtest::TempAssetsFolder m_assets;
    zrtest::LogCapture m_log;
};

// Both places hold a readable asset with different values, so 5 proves the order of lookup and the
// empty log proves that finding two is no error.
TEST_F(GenericConfigTest, AssetNamedAfterTheFullTypeNameWinsOverTheConfigsFolder) {
    m_assets.Write("kittest.PatrolConfig.json", R"({"m_lanes": 5})");
    m_assets.Write("Configs/kittest.PatrolConfig.json", R"({"m_lanes": 7})");
    EXPECT_EQ(PatrolConfig::Instance().m_lanes, 5);
    EXPECT_TRUE(m_log.Lines().empty());
}

TEST_F(GenericConfigTest, FallsBackToTheConfigsFolder) {
    m_assets.Write("Configs/KitGlobalConfig.json", R"({"m_lanes": 7})");
    EXPECT_EQ(KitGlobalConfig::Instance().m_lanes, 7);
}

TEST_F(GenericConfigTest, MissingAssetIsLoggedOnceByNameAndItsDefaultsAreUsed) {
    EXPECT_EQ(PatrolConfig::Instance().m_lanes, 3);
    // Instance() has run three times by the end of this line, yet one error is expected below: the
    // default record is kept after the first failed lookup.
    EXPECT_EQ(&PatrolConfig::Instance(), &PatrolConfig::Instance());
    EXPECT_EQ(m_log.Count(engine::LogType::Error), 1);
    EXPECT_TRUE(m_log.Contains("kittest.PatrolConfig"));
}

TEST_F(GenericConfigTest, SetRecordIsAnsweredWithoutLoading) {
    // The file holds 5 and the record 9. The test compares addresses, so a copy of the record
    // would fail as well as a load.
    m_assets.Write("kittest.PatrolConfig.json", R"({"m_lanes": 5})");
    auto record = std::make_shared<PatrolConfig>();
    record->m_lanes = 9;
    PatrolConfig::SetInstance(record);
    EXPECT_EQ(&PatrolConfig::Instance(), record.get());
}

TEST_F(GenericConfigTest, ValidateDirectoryMakesAMissingFolderKeepsAnExistingOneAndLogsAFolderItCannotMake) {
    const zrtest::TempFolder folder;
    const std::filesystem::path configs = folder.Path() / "Resources" / "Configs";
    PatrolConfig::ValidateDirectory(configs);
    ASSERT_TRUE(std::filesystem::is_directory(configs));

    // A marker file: if the folder were emptied or made anew, it would be gone.
    m_assets.Write("kept.json", "{}");
    PatrolConfig::ValidateDirectory(m_assets.Resources());
    EXPECT_TRUE(std::filesystem::exists(m_assets.Resources() / "kept.json"));
    EXPECT_TRUE(m_log.Lines().empty());

    // kept.json is a regular file, so no folder can be made below it. The failure must end as one
    // logged error, not as an exception that leaves the call.
    PatrolConfig::ValidateDirectory(m_assets.Resources() / "kept.json" / "below");
    EXPECT_EQ(m_log.Count(engine::LogType::Error), 1);
}

}  // namespace
