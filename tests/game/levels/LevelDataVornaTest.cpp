/*
 * Feeds the backend level source with an order document and one document per level, then checks
 * the levels it builds from them. Each test writes its documents first and calls SetOrder
 * afterwards, as that is when the source is expected to have read them. The result is compared as
 * one string of scenes per level, which shows grouping, order and skipped entries at once. The
 * last test puts a remote order in place of the shipped one.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/levels/LevelDataVorna.h"
#include "tests/sdk/settings/RemoteSettingsFixture.h"

namespace {

using OrderType = ZRGameplay::LevelOrderType;

class LevelDataVornaTest : public zrtest::RemoteSettingsFixture {
protected:
    void SetUp() override {
        RemoteSettingsFixture::SetUp();
        // A failed assertion in SetUp keeps the test body from running, so no test works against a
        // source that never got online.
        ASSERT_TRUE(StartOnline());
    }
    // The argument is pasted in as JSON text, so it must be a complete array, brackets and quotes
    // included.
    void Order(const std::string& ids) const {
        m_assets.Write("FirebaseConfigs/Levels/LevelOrder.json", R"({"orderedLevelIDs": )" + ids + "}");
    }
    // Extra members are pasted in as JSON text too, and the comma is added only when there are
    // some. Document("a") writes just the client id.
    void Document(const std::string& id, const std::string& members = "") const {
        m_assets.Write("FirebaseConfigs/Levels/" + id + ".json",
                       R"({"clientID": ")" + id + "\"" + (members.empty() ? "" : ", " + members) + "}");
    }
    // Every level's stage-0 scenes, joined with "+".
    [[nodiscard]] static std::vector<std::string> Levels(const LevelDataVorna& source) {
        std::vector<std::string> levels;
        for (int level = 0; level < source.GetLevelCount(); ++level) {
            std::string joined;
            for (const std::string& scene : source.GetScenesInternal(level, 0)) joined += (joined.empty() ? "" : "+") + scene;
            levels.push_back(joined);
        }
        return levels;
    }
};

TEST_F(LevelDataVornaTest, ByLevelsTheFilterKeepsOnlyAcceptedIds) {
    Order(R"(["C01", "X99", "C02"])");
    for (const char* id : {"C01", "X99", "C02"}) Document(id);
    LevelDataVorna source;
    int updates = 0;
    const auto updated = source.LevelsUpdatedEvent().Subscribe([&updates] { ++updates; });

    source.SetOrder(OrderType::LEVELS);
    source.ApplyDataFilter([](const std::string& id) { return id.starts_with("C"); });

    // The subscription is made before the order is set, so the count covers both calls: choosing
    // the order and filtering it announce one update in all.
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(Levels(source), (std::vector<std::string>{"C01", "C02"}));
    // X99 leaves no hole, so C02 moves from index 2 to 1, for records as well as scenes.
    EXPECT_EQ(source.GetSeverLevelData(1, 0)->ClientID(), "C02");
}

TEST_F(LevelDataVornaTest, ChunksCloseALevelAtAnEndStageOfAnyCaseWithTheClosingRecord) {
    Order(R"(["a", "b", "c", "d"])");
    Document("a");
    Document("b", R"("levelType": "")");
    Document("c", R"("levelType": "END_STAGE")");
    Document("d", R"("stageIDs": ["d1", "d2"])");
    LevelDataVorna source;

    source.SetOrder(OrderType::LEVELS_WITH_CHUNKS);

    // An empty level type does not close a level, so b joins a, and c ends the group with its type
    // in capitals. Document d lists its own stages and makes a level by itself.
    EXPECT_EQ(Levels(source), (std::vector<std::string>{"a+b+c", "d1+d2"}));
    // The record of a grouped level is that of the document that closed it, here c and not a.
    EXPECT_EQ(source.GetSeverLevelData(0, 0)->ClientID(), "c");
    EXPECT_EQ(source.GetServerMetadata(1, 0), source.GetSeverLevelData(1, 0));
}

TEST_F(LevelDataVornaTest, MissingOrUnsafeDocumentsAreSkippedWithoutGaps) {
    Order(R"(["C01", "C09", "Old/C02", "C03"])");
    for (const char* id : {"C01", "C03"}) Document(id);
    // This document does exist, so the entry is skipped because of its id and not for want of a
    // file, unlike C09.
    m_assets.Write("FirebaseConfigs/Levels/Old/C02.json", R"({"clientID": "C02"})");
    LevelDataVorna source;

    source.SetOrder(OrderType::LEVELS);

    EXPECT_EQ(Levels(source), (std::vector<std::string>{"C01", "C03"}));
    EXPECT_TRUE(m_sdkLog.Contains("Failed to load level C09"));
    EXPECT_TRUE(m_sdkLog.Contains("Failed to load level Old/C02"));
}

// Without a backend buffer the whole list repeats; the kit's wrap rule covers the rest.
TEST_F(LevelDataVornaTest, WithoutABufferLevelsPastTheEndWrapOverTheWholeList) {
    Order(R"(["L0", "L1", "L2", "L3", "L4"])");
    for (const char* id : {"L0", "L1", "L2", "L3", "L4"}) Document(id);
    LevelDataVorna source;
    source.SetOrder(OrderType::LEVELS);

    // Five levels repeat as a whole: 7 - 5 = 2. The id is built from the wrapped level as well, so
    // level 7 shares l2s0 with level 2.
    EXPECT_EQ(source.LevelAdjuster(7), 2);
    EXPECT_EQ(source.GetUniqueIdInternal(7, 0), "l2s0");
    EXPECT_EQ(source.GetScenesInternal(7, 0), std::vector<std::string>{"L2"});
}

TEST_F(LevelDataVornaTest, AnEmptyRemoteOrderCanFallBackToTheShippedOne) {
    Order(R"(["C01", "C02"])");
    for (const char* id : {"C01", "C02"}) Document(id);
    SetRemote("LevelOrder", R"({"orderedLevelIDs": []})");
    // The empty remote order must have arrived before the source reads its order, or the shipped
    // one would be used from the start.
    ASSERT_TRUE(NextRemoteUpdate());
    LevelDataVorna source;
    source.SetOrder(OrderType::LEVELS);
    ASSERT_EQ(source.GetLevelCount(), 0);

    // The levels are rebuilt by this call alone; the order type set earlier still holds.
    source.UseShippedOrder();

    EXPECT_EQ(Levels(source), (std::vector<std::string>{"C01", "C02"}));
}

}  // namespace
