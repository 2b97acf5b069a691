// Scene shortcuts over registered scenes: validity is the build list, loads in either mode,
// unloads of loaded scenes only, and the reload of the active scene.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "kit/Levels/SceneHelper.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneRegistry.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::SceneManager;
using ZRGameplay::SceneHelper;

class SceneHelperTest : public zrtest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The order matters, as the build list is expected to return it. Each builder captures the
        // fixture, so it may run only while the test is alive.
        for (const char* name : {"Boot", "Game", "Chase"})
            engine::SceneRegistry::Register(name, [this, name] {
                ++m_builds;
                engine::GameObject::Create(std::string(name) + "Root");
            });
    }

    [[nodiscard]] static bool Loaded(const char* name) { return SceneManager::GetSceneByName(name).isLoaded(); }

    // Counts builder runs, which makes a reload visible even though the same scene is loaded
    // before and after it.
    int m_builds = 0;
};

TEST_F(SceneHelperTest, ListsTheBuildInOrderAndKnowsOnlyItsScenes) {
    EXPECT_EQ(SceneHelper::GetAllSceneNamesInBuildIndex(), (std::vector<std::string>{"Boot", "Game", "Chase"}));
    EXPECT_TRUE(SceneHelper::IsSceneValid("Chase"));
    EXPECT_FALSE(SceneHelper::IsSceneValid("Missing"));
    EXPECT_FALSE(SceneHelper::LoadSceneByName("Missing"));
    // A frame is run so that a load requested by mistake would have time to show up as a build.
    RunFrames(1);
    EXPECT_EQ(m_builds, 0);
    EXPECT_EQ(m_log.Count(engine::LogType::Error), 0) << "the scene manager is not asked for it";
}

TEST_F(SceneHelperTest, LoadsAddsUnloadsAndReloads) {
    EXPECT_TRUE(SceneHelper::LoadSceneByName("Game"));
    // Additive, so Game stays loaded beside it and remains the active scene that ReloadScene
    // rebuilds later.
    EXPECT_TRUE(SceneHelper::LoadSceneByName("Chase", engine::LoadSceneMode::Additive));
    RunFrames(1);
    EXPECT_TRUE(Loaded("Game"));
    EXPECT_TRUE(Loaded("Chase"));

    EXPECT_FALSE(SceneHelper::UnloadScene("Boot")) << "not loaded";
    EXPECT_TRUE(SceneHelper::UnloadScene("Chase"));
    RunFrames(1);
    EXPECT_FALSE(Loaded("Chase"));

    SceneHelper::ReloadScene();
    RunFrames(1);
    // Game, Chase and Game again. Chase was unloaded before the reload, and only the active scene
    // is rebuilt.
    EXPECT_EQ(m_builds, 3);
    EXPECT_TRUE(Loaded("Game"));
    EXPECT_EQ(SceneManager::sceneCount(), 1);
}

}  // namespace
