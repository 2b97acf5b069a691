// The debug start waits for a scene load at which the level order exists, then starts the game on
// the first level and stage whose scenes include its debug scene, and removes itself, found or not.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/levels/LevelStageOverrider.h"
#include "kit/Levels/LevelOrderManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneRegistry.h"
#include "sdk/core/Umbrella.h"
#include "sdk/economy/Progress/ProgressManager.h"
#include "tests/sdk/economy/EconomyFixture.h"

namespace {

constexpr int LEVELS = 5;
constexpr int STAGES = 2;

// Level L, stage S loads the scenes "L<L>S<S>a" and "L<L>S<S>b".
class NamedScenes final : public ZRGameplay::ILevelData {
public:
    [[nodiscard]] std::vector<std::string> GetScenesInternal(int level, int stage) const override {
        // Appended rather than "L" + ...: GCC 12 reports a false overlapping copy (-Wrestrict)
        // in the optimised insertion at the front of a string.
        std::string prefix = "L";
        prefix += std::to_string(level);
        prefix += 'S';
        prefix += std::to_string(stage);
        return {prefix + "a", prefix + "b"};
    }
    [[nodiscard]] int LoopedLevelBuffer() const override { return 0; }
    [[nodiscard]] int GetLevelSizeInternal(int /*level*/) const override { return STAGES; }
    [[nodiscard]] std::string GetUniqueIdInternal(int /*level*/, int /*stage*/) const override { return {}; }
    void SetOrder(OrderType /*order*/) override {}
    [[nodiscard]] std::shared_ptr<const ZRFirebase::HalvornLevel> GetSeverLevelData(int, int) const override {
        return nullptr;
    }
    [[nodiscard]] int GetLevelCount() const override { return LEVELS; }
    void ApplyDataFilter(const FilterByClientId& /*filterFunc*/) override {}
    void ApplyStageFilter(const FilterByClientId& /*filterFunc*/) override {}
    [[nodiscard]] ZRCore::Event<>& LevelsUpdatedEvent() override { return m_updated; }
    [[nodiscard]] std::string GetLevelCustomDataPath(int /*level*/) const override { return {}; }

private:
    ZRCore::Event<> m_updated;
};

class NamedScenesOrder final : public ZRGameplay::LevelOrderManager {
protected:
    [[nodiscard]] std::unique_ptr<ZRGameplay::ILevelData> InstantiateLevelDataType() override {
        return std::make_unique<NamedScenes>();
    }
};

class LevelStageOverriderTest : public zrtest::EconomyFixture {
protected:
    void SetUp() override {
        EconomyFixture::SetUp();
        StartServices();
        m_progress.emplace();
        ZRCore::Umbrella::InitialiseGameCoreUmbrella(&*m_progress, nullptr);
        m_progress->OverrideLevel(1);
        engine::SceneRegistry::Register("Game", [] {});
    }

    // The overrider with its debug scene, made in the scene that loads first.
    void MakeOverrider(const std::string& debugScene) {
        engine::SceneRegistry::Register("Boot", [this, debugScene] {
            auto* overrider = engine::GameObject::Create("Overrider")->AddComponent<LevelStageOverrider>();
            overrider->SetDebugScene(debugScene);
            m_overrider = overrider;
        });
        engine::SceneManager::LoadScene("Boot");
        RunFrames(2);
    }
    static void LoadGameScene() {
        engine::SceneManager::LoadScene("Game");
        RunFrames(2);
    }

    std::optional<ZRGameCore::Progress::ProgressManager> m_progress;
    engine::Ref<LevelStageOverrider> m_overrider;
};

TEST_F(LevelStageOverriderTest, WaitsForTheLevelOrderThenStartsOnTheStageThatLoadsTheScene) {
    MakeOverrider("L3S1b");
    LoadGameScene();
    EXPECT_TRUE(m_overrider);  // no level order yet: it stays, across the single-mode load
    EXPECT_EQ(m_progress->CurrentLevel(), 1);

    engine::GameObject::Create("LevelOrder")->AddComponent<NamedScenesOrder>();
    LoadGameScene();
    EXPECT_EQ(m_progress->CurrentLevel(), 3);
    EXPECT_EQ(m_progress->CurrentStage(), 1);
    EXPECT_FALSE(m_overrider);
}

TEST_F(LevelStageOverriderTest, ASceneNoLevelLoadsLeavesTheProgressAndStillRemovesIt) {
    engine::GameObject::Create("LevelOrder")->AddComponent<NamedScenesOrder>();
    MakeOverrider("Elsewhere");
    EXPECT_EQ(m_progress->CurrentLevel(), 1);
    EXPECT_EQ(m_progress->CurrentStage(), 0);
    EXPECT_FALSE(m_overrider);
}

}  // namespace
