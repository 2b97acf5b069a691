// Scene loading: when loaded objects wake, the order of requests, and activation holds.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneRegistry.h"
#include "platform/engine/Time.h"
#include "tests/support/EngineTest.h"

namespace {
using namespace engine;

// Shared by the behaviours, the scene callback and the tests, so that one list shows the order of
// events across them. SetUp empties it before each test.
std::vector<std::string> s_events;

struct Waker : MonoBehaviour {
    void Awake() override { s_events.push_back("awake " + name() + " @" + std::to_string(Time::frameCount())); }
};

// Requests loads from its routine and records when they finish.
struct Loader : MonoBehaviour {
    // Both loads are requested before the first wait, so the second is already queued when the
    // routine pauses. Its state is noted on resuming to show whether it finished in the same
    // frame.
    Routine LoadBoth() {
        auto first = SceneManager::LoadSceneAsync("A", LoadSceneMode::Additive);
        auto second = SceneManager::LoadSceneAsync("B", LoadSceneMode::Additive);
        co_await first;
        s_events.push_back("routine resumed @" + std::to_string(Time::frameCount()));
        s_events.push_back(std::string("second done: ") + (second->isDone() ? "yes" : "no"));
    }
};

class SceneManagerTest : public zrtest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        s_events.clear();
        SceneRegistry::Register("A", [] { GameObject::Create("a")->AddComponent<Waker>(); });
        SceneRegistry::Register("B", [] { GameObject::Create("b")->AddComponent<Waker>(); });
        m_loaded = SceneManager::sceneLoaded().Subscribe(
            [](Scene scene, LoadSceneMode) { s_events.push_back("loaded " + scene.name()); });
    }
    // Kept as a member so that the listener stays subscribed for the whole test and not just
    // during SetUp.
    ZRCore::Subscription m_loaded;
};

TEST_F(SceneManagerTest, LoadsRequestedInAFrameWakeAtTheStartOfTheNextInRequestOrder) {
    RunFrames(1);  // frame 1
    auto* loader = GameObject::Create("loader")->AddComponent<Loader>();
    loader->StartCoroutine(loader->LoadBoth());
    // The routine has already run up to its wait and made both requests, yet no scene has been
    // built.
    EXPECT_TRUE(s_events.empty());
    RunFrames(1);  // frame 2: both wake before routines resume
    // Each scene's objects wake before its own loaded event, and the first scene is finished
    // before the second begins.
    const std::vector<std::string> expected = {"awake a @2", "loaded A", "awake b @2", "loaded B",
                                               "routine resumed @2", "second done: yes"};
    EXPECT_EQ(s_events, expected);
    EXPECT_EQ(SceneManager::sceneCount(), 3);  // the initial scene, A and B
}

TEST_F(SceneManagerTest, SingleLoadReplacesEveryLoadedSceneAndBecomesActive) {
    SceneManager::LoadScene("A");
    SceneManager::LoadScene("B", LoadSceneMode::Additive);
    RunFrames(1);
    // No mode is given here, and the load replaces everything, including the copy of B that was
    // added before. That is why one scene remains and not two.
    SceneManager::LoadScene("B");
    RunFrames(1);
    ASSERT_EQ(SceneManager::sceneCount(), 1);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "B");
    EXPECT_EQ(GameObject::Find("a"), nullptr);
}

TEST_F(SceneManagerTest, AHeldActivationHoldsTheLoadsBehindIt) {
    auto held = SceneManager::LoadSceneAsync("A", LoadSceneMode::Additive);
    // Has to be set before a frame runs, as the load would otherwise activate in the next one.
    held->SetAllowSceneActivation(false);
    auto behind = SceneManager::LoadSceneAsync("B", LoadSceneMode::Additive);
    RunFrames(3);
    // The progress rests at 0.9 while activation is held, so a loop waiting for 1 would not end
    // until activation is allowed.
    EXPECT_FLOAT_EQ(held->progress(), 0.9f);
    EXPECT_FALSE(held->isDone());
    EXPECT_FALSE(behind->isDone());
    held->SetAllowSceneActivation(true);
    RunFrames(1);
    EXPECT_TRUE(held->isDone());
    EXPECT_TRUE(behind->isDone());
    // Three frames pass while the load is held, so the object wakes in the fourth.
    EXPECT_EQ(s_events.front(), "awake a @4");
}

TEST_F(SceneManagerTest, UnloadDestroysTheSceneObjectsInALaterFrame) {
    SceneManager::LoadScene("A", LoadSceneMode::Additive);
    RunFrames(1);
    auto unload = SceneManager::UnloadSceneAsync("A");
    ASSERT_NE(unload, nullptr);
    // The request alone destroys nothing: the object can still be found until the next frame.
    EXPECT_NE(GameObject::Find("a"), nullptr);
    RunFrames(1);
    EXPECT_TRUE(unload->isDone());
    EXPECT_EQ(GameObject::Find("a"), nullptr);
    EXPECT_FALSE(SceneManager::GetSceneByName("A").IsValid());
}

TEST_F(SceneManagerTest, AnUnloadingScenesCallbacksSeeOnlyTheRootsNotYetDestroyed) {
    struct Counter : MonoBehaviour {
        // Runs while the scene is being taken down and records which roots it still lists. A root
        // is present during its own callback and gone before the next one's, so the counts go 3,
        // 2, 1.
        void OnDestroy() override {
            const Scene scene = gameObject()->scene();
            std::string roots;
            for (const GameObject* root : scene.GetRootGameObjects()) roots += root->name();
            s_events.push_back(name() + " sees " + std::to_string(scene.rootCount()) + ": " + roots);
        }
    };
    SceneRegistry::Register("C", [] {
        for (const char* name : {"x", "y", "z"}) GameObject::Create(name)->AddComponent<Counter>();
    });
    SceneManager::LoadScene("C", LoadSceneMode::Additive);
    RunFrames(1);
    // Drops the loaded event of C, which would otherwise come first in the list.
    s_events.clear();
    (void)SceneManager::UnloadSceneAsync("C");
    RunFrames(1);
    EXPECT_EQ(s_events, (std::vector<std::string>{"x sees 3: xyz", "y sees 2: yz", "z sees 1: z"}));
}

TEST_F(SceneManagerTest, UnloadingUnusedAssetsWaitsItsTurnBehindEarlierRequests) {
    auto held = SceneManager::LoadSceneAsync("A", LoadSceneMode::Additive);
    held->SetAllowSceneActivation(false);
    // The request takes its place in the same queue as scene loads, so it cannot finish while the
    // load ahead of it is held.
    auto unload = Resources::UnloadUnusedAssets();
    RunFrames(2);
    EXPECT_FALSE(unload->isDone());
    held->SetAllowSceneActivation(true);
    RunFrames(1);
    EXPECT_TRUE(unload->isDone());
}

TEST_F(SceneManagerTest, BadRequestsAreRefusedWithAClearError) {
    // A refused request answers null, so callers have to check the result before using it.
    EXPECT_EQ(SceneManager::LoadSceneAsync("Nowhere"), nullptr);
    EXPECT_TRUE(m_log.Contains("'Nowhere' couldn't be loaded"));
    // This scene is registered but not loaded, so there is nothing to unload.
    EXPECT_EQ(SceneManager::UnloadSceneAsync("A"), nullptr);
    // The last loaded scene stays.
    EXPECT_EQ(SceneManager::UnloadSceneAsync(SceneManager::GetActiveScene()), nullptr);
}

}  // namespace
