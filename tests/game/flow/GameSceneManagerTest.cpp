// The scene loader swaps one additive scene for the next: the scene it loaded last goes before the
// next one loads, also when the next is asked for while the first is still loading, and a scene
// that cannot load never calls back.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/flow/GameSceneManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneRegistry.h"
#include "tests/support/EngineTest.h"

namespace {

// Scene events and load callbacks are written to one list, m_steps, so a single comparison checks
// the order across both kinds.
class GameSceneManagerTest : public zrtest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::SceneRegistry::Register("Boot", [] {});
        engine::SceneManager::LoadScene("Boot");
        // The lambda keeps only the pointer, which stays valid after the loop because it points at
        // a string literal.
        for (const char* name : {"First", "Second"})
            engine::SceneRegistry::Register(name, [name] { engine::GameObject::Create(std::string(name) + "Root"); });
        m_loaded = engine::SceneManager::sceneLoaded().Subscribe(
            [this](engine::Scene scene, engine::LoadSceneMode) { m_steps.push_back("loaded " + scene.name()); });
        m_unloaded = engine::SceneManager::sceneUnloaded().Subscribe(
            [this](engine::Scene) { m_steps.push_back("unloaded"); });
        RunFrames(1);
        // Whatever the Boot scene reported during that frame is dropped, so each test's list
        // starts empty and holds only the steps it caused.
        m_steps.clear();
        m_loader = GameSceneManager::Instance();
    }

    // The name is moved into the returned callback, so the callback does not depend on the
    // caller's string; it does use the fixture, which must still exist when it runs.
    [[nodiscard]] GameSceneManager::Callback Step(std::string name) {
        return [this, name = std::move(name)] { m_steps.push_back(name); };
    }

    GameSceneManager* m_loader = nullptr;
    std::vector<std::string> m_steps;
    ZRCore::Subscription m_loaded;
    ZRCore::Subscription m_unloaded;
};

TEST_F(GameSceneManagerTest, TheSceneLoadedLastIsUnloadedBeforeTheNextLoads) {
    m_loader->LoadScene("First", Step("first in"));
    RunFrames(3);
    EXPECT_EQ(m_steps, (std::vector<std::string>{"loaded First", "first in"}));
    EXPECT_EQ(m_loader->CurrentScene().name(), "First");

    m_loader->LoadScene("Second", Step("second in"));
    RunFrames(4);
    // The list still holds the two steps of the first load, so the new ones are the last three:
    // First goes, Second comes in, and only then does its callback run.
    EXPECT_EQ(m_steps, (std::vector<std::string>{"loaded First", "first in", "unloaded", "loaded Second",
                                                 "second in"}));
    EXPECT_FALSE(engine::SceneManager::GetSceneByName("First").IsValid());
    EXPECT_EQ(m_loader->CurrentScene().name(), "Second");
}

TEST_F(GameSceneManagerTest, ASwapAskedForWhileALoadRunsUnloadsThatSceneOnceItIsIn) {
    m_loader->LoadScene("First", Step("first in"));
    // No frame runs between the two requests, so First is still loading when Second is asked for.
    // First must nevertheless finish and call back before it is unloaded.
    m_loader->LoadScene("Second", Step("second in"));
    RunFrames(6);
    EXPECT_EQ(m_steps, (std::vector<std::string>{"loaded First", "first in", "unloaded", "loaded Second",
                                                 "second in"}));
    EXPECT_FALSE(engine::SceneManager::GetSceneByName("First").IsValid());
}

TEST_F(GameSceneManagerTest, ASceneThatCannotLoadNeverCallsBackAndTheNextSwapStillRuns) {
    m_loader->LoadScene("Missing", Step("missing in"));
    m_loader->LoadScene("First", Step("first in"));
    RunFrames(3);
    // The exact list shows two things: "missing in" never ran, and no "unloaded" came before
    // First, as the failed request left no scene to remove.
    EXPECT_EQ(m_steps, (std::vector<std::string>{"loaded First", "first in"}));
    EXPECT_TRUE(m_log.Contains("Missing"));
}

}  // namespace
