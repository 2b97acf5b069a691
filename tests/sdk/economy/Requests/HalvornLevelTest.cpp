/*
 * Parses small JSON documents into level and level order objects and checks which key fills which
 * field. Both tests decode a literal, hand the object to ParseResponse and read the public fields.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "sdk/base/Json/JsonSerializer.h"
#include "sdk/economy/Requests/HalvornLevel.h"
#include "sdk/economy/Requests/LevelOrder.h"
#include "tests/sdk/core/SaveData/SaveDataFixture.h"

namespace GameRequests {
namespace {

using ZRCore::Utils::JsonSerializer;

class LevelDocumentsTest : public zrtest::SaveDataFixture {};

TEST_F(LevelDocumentsTest, ALevelDocumentFillsTheLevelsAndTheGamesKeys) {
    HalvornLevel level;
    level.ParseResponse(*JsonSerializer::JsonDecode(R"({"object_id":"C01","category_id":"patrol","client_id":"C01",)"
                                                    R"("stage_ids":["a","b"],"is_vip_level":true})")
                             .As<ZRCore::Utils::JsonObject>(),
                        true);

    EXPECT_EQ(level.objectID, "C01");
    EXPECT_EQ(level.category, "patrol");
    EXPECT_EQ(level.clientID, "C01");
    EXPECT_EQ(level.stageIDs, (std::vector<std::string>{"a", "b"}));
    EXPECT_TRUE(level.isVIPLevel);
    // The document has no key for this flag, so it must stay false while the VIP flag is set.
    EXPECT_FALSE(level.isRobberLevel);
}

TEST_F(LevelDocumentsTest, OlderDocumentsNameTheStagesAsMinigames) {
    Level level;
    // The older key fills the same stageIDs field as stage_ids does.
    level.ParseResponse(*JsonSerializer::JsonDecode(R"({"minigame_ids":["x"]})").As<ZRCore::Utils::JsonObject>(), true);
    LevelOrder order;
    order.ParseResponse(*JsonSerializer::JsonDecode(R"({"ordered_level_ids":["C02","C01"]})").As<ZRCore::Utils::JsonObject>(), true);

    EXPECT_EQ(level.stageIDs, (std::vector<std::string>{"x"}));
    // C02 stays ahead of C01: the order of the document is kept, not sorted.
    EXPECT_EQ(order.orderedLevelIDs, (std::vector<std::string>{"C02", "C01"}));
}

}  // namespace
}  // namespace GameRequests
