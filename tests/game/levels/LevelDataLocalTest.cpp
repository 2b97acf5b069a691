// The local level source over its two scene lists: the scenes, stage count and id of a level by
// order type, the wrap into the last levels, the buffer kept within the list, and the questions
// only the backend source can answer.

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/levels/LevelDataLocal.h"
#include "platform/engine/Exceptions.h"
#include "platform/engine/GameObject.h"
#include "tests/support/EngineTest.h"
#include "tests/support/SdkLogCapture.h"

namespace {

using OrderType = ZRGameplay::LevelOrderType;
using Names = std::vector<std::string>;

SceneReference Scene(std::string name) { return SceneReference{std::move(name)}; }

class LevelDataLocalTest : public zrtest::EngineTest {
protected:
    // Both lists are filled, and the order type chosen later decides which one is read. Level c1
    // has an empty scene name in the middle, so the cases can show how a blank stage is laid out.
    void SetUp() override {
        EngineTest::SetUp();
        auto simple = std::make_shared<ZRGameplay::SimpleSceneListData>();
        simple->startScene = Scene("Start");
        for (const char* name : {"A", "B", "C"}) simple->levels.push_back({Scene(name), std::string("Custom/") + name});
        auto multi = std::make_shared<ZRGameplay::MultiSceneListData>();
        multi->startScene = Scene("Start");
        multi->inbetweenScene = Scene("Mid");
        multi->finalScene = Scene("End");
        multi->levels.push_back({"c0", {Scene("a"), Scene("b"), Scene("c")}, "Custom/c0"});
        multi->levels.push_back({"c1", {Scene("d"), Scene(""), Scene("e")}, ""});
        m_source = engine::GameObject::Create("Levels")->AddComponent<LevelDataLocal>();
        m_source->SetSimpleList(std::move(simple));
        m_source->SetMultiList(std::move(multi));
    }

    // Owned by its game object; the fixture only points at it.
    LevelDataLocal* m_source = nullptr;
    zrtest::SdkLogCapture m_sdkLog;
};

// One level and stage under one order type, with what the source must report for them. The name
// becomes the end of the test's name, so it must be unique and made of letters and digits.
struct OrderCase {
    const char* name;
    OrderType order;
    int level;
    int stage;
    Names scenes;
    int size;
    std::string uniqueId;
};

class LevelDataLocalOrderTest : public LevelDataLocalTest, public testing::WithParamInterface<OrderCase> {};

TEST_P(LevelDataLocalOrderTest, LaysOutTheLevelAsItsOrderSays) {
    const OrderCase& c = GetParam();
    m_source->SetOrder(c.order);
    // Scenes, size and id are asked for separately, and they need not agree in length: a blank
    // stage is missing from the scenes but still counts in the size.
    EXPECT_EQ(m_source->GetScenesInternal(c.level, c.stage), c.scenes);
    EXPECT_EQ(m_source->GetLevelSizeInternal(c.level), c.size);
    EXPECT_EQ(m_source->GetUniqueIdInternal(c.level, c.stage), c.uniqueId);
}

// By levels, index 1 is B after the start scene. By stages, only the asked stage, b, stands
// between start and end, and the id is empty. By chunks, all of c1 is laid out: the blank stage is
// dropped together with its in-between scene, so Mid appears once, yet the size stays 3. The last
// order type gives no scenes but still a size.
INSTANTIATE_TEST_SUITE_P(
    Orders, LevelDataLocalOrderTest,
    testing::Values(OrderCase{"Levels", OrderType::LEVELS, 1, 0, {"Start", "B"}, 1, "B"},
                    OrderCase{"LevelsWithStages", OrderType::LEVELS_WITH_STAGES, 0, 1, {"Start", "b", "End"}, 3, ""},
                    OrderCase{"LevelsWithChunks", OrderType::LEVELS_WITH_CHUNKS, 1, 2,
                              {"Start", "d", "Mid", "e", "End"}, 3, "e"},
                    OrderCase{"Other", OrderType::LEVELS_WITH_STAGE_WITH_CHUNKS, 0, 0, {}, 3, ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LevelDataLocalTest, TheBufferStaysWithinTheListAndLevelsPastTheEndWrapIntoIt) {
    m_source->SetLoopedLevelBuffer(-5);
    EXPECT_EQ(m_source->LoopedLevelBuffer(), 0);
    // Until an order is chosen the upper limit is the constant; choosing one then cuts the buffer
    // down to the 3 levels of the simple list.
    m_source->SetLoopedLevelBuffer(200000);
    EXPECT_EQ(m_source->LoopedLevelBuffer(), LevelDataLocal::MAX_LOOPED_LEVEL_BUFFER);
    m_source->SetOrder(OrderType::LEVELS);
    EXPECT_EQ(m_source->LoopedLevelBuffer(), 3);

    // With a buffer of 1 only the last level repeats, so 3, 4 and 7 all land on index 2, which is
    // C.
    m_source->SetLoopedLevelBuffer(1);
    EXPECT_EQ(m_source->GetUniqueIdInternal(3, 0), "C");
    EXPECT_EQ(m_source->GetUniqueIdInternal(7, 0), "C");
    EXPECT_EQ(m_source->GetLevelCustomDataPath(4), "Custom/C");
}

TEST_F(LevelDataLocalTest, BackendRecordsAndFiltersAreNotItsToGive) {
    m_source->SetOrder(OrderType::LEVELS);
    // The same question has two answers: by levels it throws, while by stages, below, it logs and
    // returns null.
    EXPECT_THROW((void)m_source->GetSeverLevelData(0, 0), ZRCore::NotImplementedException);
    m_source->ApplyDataFilter([](const std::string&) { return false; });
    EXPECT_TRUE(m_sdkLog.Contains("Can only use function with Vorna"));
    // The filter rejects every id, so a count still at 3 proves it was not applied.
    EXPECT_EQ(m_source->GetLevelCount(), 3);

    m_source->SetOrder(OrderType::LEVELS_WITH_STAGES);
    EXPECT_EQ(m_source->GetSeverLevelData(0, 0), nullptr);
    EXPECT_TRUE(m_sdkLog.Contains("unsupported order type"));
    EXPECT_EQ(m_source->GetLevelCustomDataPath(0), "Custom/c0");
}

TEST_F(LevelDataLocalTest, AStageOutsideItsLevelOrAMissingListIsRefused) {
    m_source->SetOrder(OrderType::LEVELS_WITH_STAGES);
    // Level c0 has stages 0 to 2, so 3 is the first one outside.
    EXPECT_THROW((void)m_source->GetScenesInternal(0, 3), ZRCore::ArgumentOutOfRangeException);

    auto* bare = engine::GameObject::Create("Bare")->AddComponent<LevelDataLocal>();
    // With no list set the count is 0, which puts even level 0 out of range.
    EXPECT_EQ(bare->GetLevelCount(), 0);
    EXPECT_THROW((void)bare->GetScenesInternal(0, 0), ZRCore::ArgumentOutOfRangeException);
}

}  // namespace
