// The vendor stand-ins' record files in the data folder: a start-up step that fails leaves its crash
// key there, as JSON lines a person can read after the run.

#include <fstream>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "apps/patrol/VendorRecords.h"
#include "game/boot/BootScene.h"
#include "platform/engine/Exceptions.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Template.h"
#include "sdk/core/Loading/StartupTemplates.h"
#include "tests/game/boot/OfflineBoot.h"
#include "tests/support/RunUntil.h"

namespace {

using nlohmann::json;

class VendorRecordsTest : public zrtest::OfflineBootTest {
protected:
    void SetUp() override {
        OfflineBootTest::SetUp();
        VendorRecords::Open(m_folder.Path());
    }
    void TearDown() override {
        OfflineBootTest::TearDown();
        VendorRecords::Close();
    }

    // The last value each crash key was given in the record file.
    [[nodiscard]] std::map<std::string, json> CrashKeys() const {
        std::map<std::string, json> keys;
        std::ifstream in(m_folder.Path() / VendorRecords::FOLDER / VendorRecords::CRASH_REPORTS);
        for (std::string line; std::getline(in, line);) {
            const json call = json::parse(line);
            if (call["call"] == "SetCustomKey") keys.insert_or_assign(call["key"], call["value"]);
        }
        return keys;
    }
};

TEST_F(VendorRecordsTest, AStartUpPopUpThatFailsLeavesItsCrashKeyInTheRecordFile) {
    // A broken terms-of-use pop-up in the game's content: its queue turn throws.
    engine::TemplateRegistry::Register(std::string(ZRCore::Loading::StartupTemplates::TERMS_OF_USE_POPUP),
                                       [](engine::GameObject&) { throw ZRCore::InvalidOperationException("broken"); });
    engine::SceneManager::LoadScene(BootScene::NAME);

    ASSERT_TRUE(zrtest::RunFramesUntil([this] { return CrashKeys().contains("exception_type"); }));
    EXPECT_EQ(CrashKeys().at("exception_type"), "events_queue_trigger");
    EXPECT_TRUE(CrashKeys().contains("current_ad_type"));
}

}  // namespace
