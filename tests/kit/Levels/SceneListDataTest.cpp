// The scene-list assets read from their files and answer the entry a level number wraps onto.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "kit/Levels/MultiSceneListData.h"
#include "kit/Levels/SimpleSceneListData.h"
#include "platform/engine/Resources.h"
#include "tests/support/TempAssetsFolder.h"

namespace {
using ZRGameplay::MultiSceneListData;
using ZRGameplay::SimpleSceneListData;

// Custom data of the game's own kind.
struct Tuning {
    // The default differs from the 7 in the asset, so reading 7 shows that the file was used.
    int speed = 0;
    ZR_FIELDS(speed)
};

// Reduces references to their names, keeping order and duplicates, so that a whole list can be
// compared at once.
std::vector<std::string> Names(const std::vector<SceneReference>& scenes) {
    std::vector<std::string> names;
    for (const SceneReference& scene : scenes) names.push_back(scene.GetName());
    return names;
}

TEST(SceneListDataTest, ListsReadFromTheirAssetsAnswerTheEntryALevelWrapsOnto) {
    const zrtest::TempAssetsFolder assets;
    // Assets refer to each other by path without the extension, as in Lists/Tuning and
    // Lists/Grades, and all are written before the first load.
    assets.Write("Lists/Simple.json", R"({"startScene": {"m_name": "Start"}, "finalScene": {"m_name": "Final"},
        "levels": [{"scene": {"m_name": "L0"}}, {"scene": {"m_name": "L1"}, "m_customData": "Lists/Tuning"},
                   {"scene": {"m_name": "L2"}}]})");
    assets.Write("Lists/Tuning.json", R"({"speed": 7})");
    assets.Write("Lists/Multi.json", R"({"isDifficultyScaleData": true, "stageDifficultyData": "Lists/Grades",
        "inbetweenScene": {"m_name": "Gap"},
        "levels": [{"clientId": "a", "scenes": [{"m_name": "A1"}, {"m_name": "A2"}]},
                   {"clientId": "b", "scenes": [{"m_name": "B1"}]},
                   {"clientId": "c", "scenes": [{"m_name": "C1"}, {"m_name": "C2"}, {"m_name": "C3"}]}]})");
    assets.Write("Lists/Grades.json", R"({"levels": [{"difficulties": [0, 2, 4]}]})");

    const auto simple = engine::Resources::Load<SimpleSceneListData>("Lists/Simple");
    ASSERT_NE(simple, nullptr);
    EXPECT_EQ(simple->startScene.GetName(), "Start");
    EXPECT_EQ(simple->GetLevelCount(), 3);
    // With 3 levels and a buffer of 2, levels past the end repeat entries 1 and 2: level 3 gives 1
    // + 0 % 2 = 1, and level 4 gives 1 + 1 % 2 = 2.
    EXPECT_EQ(simple->LoopedLevel(4, 2), 2);
    EXPECT_EQ(simple->GetScene(3, 2).GetName(), "L1");
    EXPECT_EQ(simple->GetSceneData(3, 2).GetCustomData<Tuning>()->speed, 7);
    // The entry for L0 names no custom data, which gives null rather than an exception.
    EXPECT_EQ(simple->GetSceneData(0, 2).GetCustomData<Tuning>(), nullptr);

    const auto multi = engine::Resources::Load<MultiSceneListData>("Lists/Multi");
    ASSERT_NE(multi, nullptr);
    EXPECT_EQ(multi->inbetweenScene.GetName(), "Gap");
    // The file leaves startScene out, so the reference stays empty.
    EXPECT_FALSE(multi->startScene.Exists());
    // A buffer of 1 repeats the last entry for every level past the end. The next line's buffer of
    // 0 wraps over the whole list instead: 4 % 3 = 1, client "b".
    EXPECT_EQ(Names(multi->GetScenes(4, 1)), (std::vector<std::string>{"C1", "C2", "C3"}));
    EXPECT_EQ(multi->GetClientId(4, 0), "b");
    EXPECT_EQ(multi->GetSceneData(1, 0).clientId, "b");
    const auto grades = multi->stageDifficultyData.Get();
    ASSERT_NE(grades, nullptr);
    // Grades.json gives no such list, so these names are the type's own defaults.
    EXPECT_EQ(grades->difficultyList,
              (std::vector<std::string>{"Easy", "Easy medium", "Medium", "Medium Hard", "Hard"}));
    EXPECT_EQ(grades->levels.at(0).difficulties, (std::vector<std::int32_t>{0, 2, 4}));
}

TEST(SceneListDataTest, AListWithNoLevelsHasNoEntryForAnyLevel) {
    const SimpleSceneListData simple;
    const MultiSceneListData multi;
    // The index rule itself does not throw on an empty list; it returns the level unchanged. The
    // lookups then find that index outside the list and throw.
    EXPECT_EQ(simple.LoopedLevel(3, 0), 3);
    EXPECT_THROW((void)simple.GetScene(0, 0), ZRCore::ArgumentOutOfRangeException);
    EXPECT_THROW((void)multi.GetScenes(3, 0), ZRCore::ArgumentOutOfRangeException);
    EXPECT_THROW((void)multi.GetClientId(3, 2), ZRCore::ArgumentOutOfRangeException);
}

TEST(SceneListDataTest, NeitherListHoldsLevelData) {
    SimpleSceneListData simple;
    // One entry makes level 0 a valid index, so the exception comes from the missing level data
    // and not from the range.
    simple.levels.resize(1);
    MultiSceneListData multi;
    multi.levels.resize(1);
    EXPECT_THROW(simple.GetLevelData(0, 0), ZRCore::NotImplementedException);
    EXPECT_THROW(multi.GetLevelData(0, 0), ZRCore::NotImplementedException);
}

}  // namespace
