// The level order over a level source of the test's own: what it forwards, and when its filters
// act.

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "kit/Levels/LevelOrderManager.h"
#include "kit/Levels/LoopedLevel.h"
#include "platform/engine/Exceptions.h"
#include "platform/engine/Format.h"
#include "platform/engine/GameObject.h"
#include "tests/support/EngineTest.h"
#include "tests/support/SdkLogCapture.h"

namespace {
using ZRFirebase::HalvornLevel;
using ZRGameplay::LevelOrderType;

// A source over a table of stage ids per level, wrapped by the kit's rule with a configured buffer.
// Each stage's scene and record (by its client id) are named after its id. It rebuilds from the
// table in SetOrder and whenever the test says so.
class TableLevels : public ZRGameplay::ILevelData {
public:
    // Static because the manager creates the source itself: a test has to fill the table before
    // there is an object to fill, and can reach the source only this way.
    static inline std::vector<std::vector<std::string>> s_table;
    static inline int s_loopBuffer = 0;
    // The source now alive, or null when there is none; it lets a test trigger a rebuild behind
    // the manager's back.
    static inline TableLevels* s_live = nullptr;
    // What was called, in order, so that tests can check when the filters run and not only their
    // result.
    static inline std::vector<std::string> s_calls;

    TableLevels() { s_live = this; }
    ~TableLevels() override { s_live = nullptr; }

    // Starts again from the full table, which undoes earlier filtering. The levels are replaced
    // before the event goes out, because listeners filter them while it is being raised.
    void Rebuild() {
        m_levels = s_table;
        s_calls.emplace_back("rebuild");
        m_updated.Invoke();
    }

    [[nodiscard]] std::vector<std::string> GetScenesInternal(int level, int stage) const override {
        return {Stage(level, stage)};
    }
    [[nodiscard]] int LoopedLevelBuffer() const override { return s_loopBuffer; }
    [[nodiscard]] int GetLevelSizeInternal(int level) const override { return static_cast<int>(Stages(level).size()); }
    [[nodiscard]] std::string GetUniqueIdInternal(int level, int stage) const override {
        // The id is built from the wrapped level, so repeats share it: with three levels and a
        // buffer of 2, level 13 becomes 1 + (13 - 3) % 2 = 1, giving "l1s0" for stage 0.
        return ZRCore::Format("l{0}s{1}", ZRGameplay::LoopedLevelIndex(level, GetLevelCount(), s_loopBuffer), stage);
    }
    // The order is only logged, as its number; the table's own sequence stays the same whatever is
    // asked for.
    void SetOrder(OrderType order) override {
        s_calls.push_back(ZRCore::Format("order {0}", static_cast<int>(order)));
        Rebuild();
    }
    [[nodiscard]] std::shared_ptr<const HalvornLevel> GetSeverLevelData(int level, int stage) const override {
        // Made afresh on each call, with nothing but the client id set.
        auto record = std::make_shared<HalvornLevel>();
        record->SetClientID(Stage(level, stage));
        return record;
    }
    // Counts what the filters have left, so the wrapping changes with them.
    [[nodiscard]] int GetLevelCount() const override { return static_cast<int>(m_levels.size()); }
    void ApplyDataFilter(const FilterByClientId& filterFunc) override {
        s_calls.emplace_back("level filter");
        // A level goes as soon as one of its stages is rejected. A level without stages has
        // nothing to reject and stays.
        std::erase_if(m_levels, [&filterFunc](const auto& stages) { return !std::ranges::all_of(stages, filterFunc); });
    }
    void ApplyStageFilter(const FilterByClientId& filterFunc) override {
        s_calls.emplace_back("stage filter");
        // Removes single stages and keeps the level, even when none of its stages is left.
        for (auto& stages : m_levels) std::erase_if(stages, [&filterFunc](const auto& id) { return !filterFunc(id); });
    }
    [[nodiscard]] ZRCore::Event<>& LevelsUpdatedEvent() override { return m_updated; }
    [[nodiscard]] std::string GetLevelCustomDataPath(int /*level*/) const override { return {}; }

private:
    // The reference points into m_levels, so it holds only until the next rebuild or filter.
    [[nodiscard]] const std::vector<std::string>& Stages(int level) const {
        return ZRGameplay::LoopedEntry(m_levels, level, s_loopBuffer);
    }
    [[nodiscard]] const std::string& Stage(int level, int stage) const {
        const auto& stages = Stages(level);
        // Levels wrap but stages do not: a stage the level lacks is an error.
        if (stage < 0 || stage >= static_cast<int>(stages.size()))
            throw ZRCore::ArgumentOutOfRangeException("no stage " + std::to_string(stage));
        return stages[static_cast<std::size_t>(stage)];
    }

    // The working copy that the filters cut down; s_table itself is never changed by them.
    std::vector<std::vector<std::string>> m_levels;
    ZRCore::Event<> m_updated;
};

// The game's manager makes its source; this one makes the table.
class LevelOrder final : public ZRGameplay::LevelOrderManager {
public:
    using LevelOrderManager::LevelOrderManager;

private:
    // Called by the base manager, which takes ownership of the source.
    [[nodiscard]] std::unique_ptr<ZRGameplay::ILevelData> InstantiateLevelDataType() override {
        return std::make_unique<TableLevels>();
    }
};

// A filter that accepts every id but one. It holds its own copy of the string, since the manager
// keeps filters and runs them again long after the caller's argument is gone.
FilterByClientId Without(std::string rejected) {
    return [rejected = std::move(rejected)](const std::string& id) { return id != rejected; };
}

// GetAllLevels gives one record per level, that of stage 0, so a level shows up here by its first
// stage.
std::vector<std::string> StageZeroIds(const LevelOrder& order) {
    std::vector<std::string> ids;
    for (const auto& record : order.GetAllLevels()) ids.push_back(record->ClientID());
    return ids;
}

class LevelOrderManagerTest : public zrtest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The source's settings are static and would otherwise carry over from one test to the
        // next.
        TableLevels::s_table.clear();
        TableLevels::s_loopBuffer = 0;
        TableLevels::s_calls.clear();
    }

    // The manager as the scene places it, not yet awake.
    static LevelOrder& Place(LevelOrderType order = LevelOrderType::LEVELS) {
        engine::GameObject* object = engine::GameObject::Create("Level manager");
        // Switched off before the component is added, so that the manager does not wake until the
        // test says so.
        object->SetActive(false);
        return *object->AddComponent<LevelOrder>(order);
    }
    // Activating the object wakes the manager, which makes its source and sets the order before
    // this returns.
    static LevelOrder& Wake(LevelOrderType order = LevelOrderType::LEVELS) {
        LevelOrder& manager = Place(order);
        manager.gameObject()->SetActive(true);
        return manager;
    }
};

struct StageCase {
    int level;
    int stage;
    const char* scene;  // also the record's id
    // Built from the level it wraps onto, while the scenario key keeps the level asked for: level
    // 3 gives "l1s0" and "l3s0".
    const char* uniqueId;
    const char* scenarioKey;
};

TEST_F(LevelOrderManagerTest, ForwardsEachLevelAndStageToTheEntryItWrapsOnto) {
    TableLevels::s_table = {{"a0", "a1"}, {"b0"}, {"c0", "c1", "c2"}};
    TableLevels::s_loopBuffer = 2;  // levels 3, 4, 5, 6... are b, c, b, c...
    const LevelOrder& order = Wake(LevelOrderType::LEVELS_WITH_STAGES);

    // Waking sets the order exactly once, and that brings the first rebuild with it.
    EXPECT_EQ(TableLevels::s_calls, (std::vector<std::string>{"order 1", "rebuild"}));
    EXPECT_EQ(order.Order(), LevelOrderType::LEVELS_WITH_STAGES);
    EXPECT_EQ(order.GetlevelCount(), 3);
    EXPECT_EQ(order.LoopedLevelBuffer(), 2);
    const std::vector<StageCase> cases = {
        {0, 1, "a1", "l0s1", "l0s1"}, {2, 2, "c2", "l2s2", "l2s2"},   {3, 0, "b0", "l1s0", "l3s0"},
        {4, 2, "c2", "l2s2", "l4s2"}, {13, 0, "b0", "l1s0", "l13s0"},
    };
    for (const StageCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "level " << c.level << ", stage " << c.stage);
        EXPECT_EQ(order.GetScenes(c.level, c.stage), std::vector<std::string>{c.scene});
        EXPECT_EQ(order.GetServerLevelData(c.level, c.stage)->ClientID(), c.scene);
        EXPECT_EQ(order.GetUniqueId(c.level, c.stage), c.uniqueId);
        EXPECT_EQ(order.GetSenarioKey(c.level, c.stage), c.scenarioKey);
    }
    EXPECT_EQ(order.GetStageCount(0), 2);
    EXPECT_EQ(order.GetStageCount(3), 1);
    // Level 6 wraps to 1 + (6 - 3) % 2 = 2, the level with three stages.
    EXPECT_EQ(order.GetStageCount(6), 3);
    EXPECT_EQ(StageZeroIds(order), (std::vector<std::string>{"a0", "b0", "c0"}));
    // Level 1 exists but has only stage 0.
    EXPECT_THROW((void)order.GetScenes(1, 1), ZRCore::ArgumentOutOfRangeException);
}

TEST_F(LevelOrderManagerTest, AnEmptyListAnswersNoLevelsAndRejectsEveryLevelQuery) {
    // A buffer with no levels to repeat: there is no entry to wrap onto, so queries have to throw.
    TableLevels::s_loopBuffer = 3;
    const LevelOrder& order = Wake();

    EXPECT_EQ(order.GetlevelCount(), 0);
    EXPECT_TRUE(order.GetAllLevels().empty());
    EXPECT_THROW((void)order.GetScenes(0, 0), ZRCore::ArgumentOutOfRangeException);
    EXPECT_THROW((void)order.GetStageCount(7), ZRCore::ArgumentOutOfRangeException);
}

TEST_F(LevelOrderManagerTest, AFilterSetBeforeTheManagerWakesIsAppliedAtTheFirstRebuild) {
    TableLevels::s_table = {{"a0"}, {"b0"}, {"c0"}};
    LevelOrder& order = Place();
    order.SetLevelDataFilter(Without("b0"));
    // There is no source yet, so the filter is merely kept; for the same reason the count below
    // throws instead of answering 0.
    EXPECT_TRUE(TableLevels::s_calls.empty());
    EXPECT_THROW((void)order.GetlevelCount(), ZRCore::InvalidOperationException);

    order.gameObject()->SetActive(true);
    // The stored filter runs once, after the rebuild that waking causes.
    EXPECT_EQ(TableLevels::s_calls, (std::vector<std::string>{"order 0", "rebuild", "level filter"}));
    EXPECT_EQ(StageZeroIds(order), (std::vector<std::string>{"a0", "c0"}));
}

TEST_F(LevelOrderManagerTest, FiltersApplyAtOnceAndTheLastOfEachKindAgainAfterEveryRebuildLevelsFirst) {
    TableLevels::s_table = {{"a0", "x"}, {"b0"}};
    LevelOrder& order = Wake();

    order.SetStageDataFilter(Without("x"));
    EXPECT_EQ(order.GetStageCount(0), 1);
    // Works on the levels as already filtered: "x" has left level a, so both levels stay.
    order.SetLevelDataFilter(Without("x"));  // no level holds "x" any more
    EXPECT_EQ(order.GetlevelCount(), 2);

    // Were the stage filter first, level a would lose "x" and survive the level filter.
    TableLevels::s_calls.clear();
    // The rebuild brings "x" back, and with the level filter first level a is dropped whole.
    TableLevels::s_live->Rebuild();
    EXPECT_EQ(TableLevels::s_calls, (std::vector<std::string>{"rebuild", "level filter", "stage filter"}));
    EXPECT_EQ(StageZeroIds(order), std::vector<std::string>{"b0"});

    // Replaces the earlier level filter. Filters only take away, so level a does not return until
    // the rebuild on the next line.
    order.SetLevelDataFilter(Without("nothing"));
    TableLevels::s_live->Rebuild();
    EXPECT_EQ(StageZeroIds(order), (std::vector<std::string>{"a0", "b0"}));
    // The stage filter was not replaced and still removes "x" from level a.
    EXPECT_EQ(order.GetStageCount(0), 1);

    order.SetLevelDataFilter([](const std::string&) { return false; });
    EXPECT_EQ(order.GetlevelCount(), 0);
}

TEST_F(LevelOrderManagerTest, ADestroyedManagerNoLongerFiltersRebuilds) {
    TableLevels::s_table = {{"a0"}};
    LevelOrder& order = Wake();
    // Needed for the check at the end: a manager still listening would add "level filter" to the
    // calls.
    order.SetLevelDataFilter(Without("a0"));

    // The manager has to stop listening at this point, not when its memory goes, because the
    // source outlives the call and can still raise its event.
    engine::Object::DestroyImmediate(&order);
    TableLevels::s_calls.clear();
    ASSERT_NE(TableLevels::s_live, nullptr);  // the source goes with the manager's memory, at the frame's end
    TableLevels::s_live->Rebuild();
    EXPECT_EQ(TableLevels::s_calls, std::vector<std::string>{"rebuild"});
}

TEST_F(LevelOrderManagerTest, TheKitsOwnManagerMakesNoSourceSaysSoAndRefusesEveryQuery) {
    // Set up ahead of Instance, which creates the manager and so causes the message.
    const zrtest::SdkLogCapture sdkLog;
    const ZRGameplay::LevelOrderManager* order = ZRGameplay::LevelOrderManager::Instance();
    ASSERT_NE(order, nullptr);
    EXPECT_EQ(
        sdkLog.Count("DEFAULT ERROR :: LevelOrderManager on 'ZRGameplay.LevelOrderManager' makes no level source"), 1);
    // Without a source, a query throws instead of passing for an empty list, which would answer 0.
    EXPECT_THROW((void)order->GetlevelCount(), ZRCore::InvalidOperationException);
    EXPECT_THROW((void)order->GetAllLevels(), ZRCore::InvalidOperationException);
}

}  // namespace
