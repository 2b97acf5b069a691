// The camera registry: cameras known by id, switching by priority, and the callback once the
// brain's blend has ended.

#include <string>

#include <gtest/gtest.h>

#include "kit/Cameras/CameraManager.h"
#include "kit/Cameras/GameCamera.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneRegistry.h"
#include "platform/engine/cameras/CameraBrain.h"
#include "platform/engine/cameras/VirtualCamera.h"
#include "tests/support/EngineTest.h"
#include "tests/support/SdkLogCapture.h"

namespace {
using engine::CameraBrain;
using engine::GameObject;
using engine::VirtualCamera;
using ZRGameplay::CameraManager;
using ZRGameplay::GameCamera;

constexpr int kBlendFrames = 30;  // the brain's linear blend of 0.5 s, at 60 frames a second

// The virtual camera goes on first because GameCamera works through its priority. The id is passed
// at creation, so it is known by the time the camera registers.
GameCamera* AddGameCamera(const std::string& objectName, const std::string& id) {
    GameObject* object = GameObject::Create(objectName);
    object->AddComponent<VirtualCamera>();
    return object->AddComponent<GameCamera>(id);
}

// The registry logs through the SDK's logger.
class CameraRegistryTest : public zrtest::EngineTest {
protected:
    // Being a member, the capture starts before SetUp and also holds what is logged while a scene
    // loads.
    zrtest::SdkLogCapture m_sdkLog;
};

class CameraManagerTest : public CameraRegistryTest {
protected:
    // The scene as authored: the main camera's brain, the registry that knows it, and two cameras
    // that wake with the scene.
    void SetUp() override {
        CameraRegistryTest::SetUp();
        engine::SceneRegistry::Register("Cameras", [] {
            GameObject* main = GameObject::Create("Main Camera");
            main->SetTag("MainCamera");
            main->AddComponent<engine::Camera>();
            auto* brain = main->AddComponent<CameraBrain>();
            // Half a second at 60 frames a second makes the 30 frames of kBlendFrames, so the two
            // must change together.
            brain->SetDefaultBlend({engine::CameraBlendDefinition::Style::Linear, 0.5f});
            GameObject::Create("Cameras")->AddComponent<CameraManager>()->SetBrain(brain);
            // The order matters: both cameras start at the lowest priority, and the one made last,
            // chase, is the one live after loading.
            AddGameCamera("Patrol Camera", "patrol");
            AddGameCamera("Chase Camera", "chase");
        });
        engine::SceneManager::LoadScene("Cameras");
        // The brain needs a frame to pick its first live camera, which the tests take as their
        // starting point.
        RunFrames(1);
        m_registry = CameraManager::Instance();
        ASSERT_NE(m_registry, nullptr);
        m_brain = Object<CameraBrain>("Main Camera");
    }

    template <typename T>
    [[nodiscard]] static T* Object(const std::string& name) {
        // The object must exist, since the result of Find is used unchecked.
        return GameObject::Find(name)->GetComponent<T>();
    }
    [[nodiscard]] static int Priority(const std::string& name) { return Object<VirtualCamera>(name)->priority(); }

    void Activate(const std::string& id) {
        m_registry->ActivateCamera(id, [this] { ++m_callbacks; });
    }

    CameraManager* m_registry = nullptr;
    CameraBrain* m_brain = nullptr;
    int m_callbacks = 0;
};

TEST_F(CameraManagerTest, TheChosenCameraGoesLiveAndTheCallbackRunsOnceItsBlendHasEnded) {
    EXPECT_EQ(Priority("Patrol Camera"), GameCamera::MIN_PRIORITY);
    Activate("patrol");
    // The priorities change inside the call, before a frame has run; the blend and the callback
    // follow later.
    EXPECT_EQ(Priority("Patrol Camera"), GameCamera::MAX_PRIORITY);
    EXPECT_EQ(Priority("Chase Camera"), GameCamera::MIN_PRIORITY);

    // The brain blends from the next frame on; the wait sees the blend's end one frame later.
    RunFrames(kBlendFrames + 1);
    // After 31 frames the 30 frame blend is over, but the waiting callback has not noticed yet. It
    // runs in frame 32.
    EXPECT_EQ(m_callbacks, 0);
    EXPECT_FALSE(m_brain->IsBlending());
    RunFrames(1);
    EXPECT_EQ(m_callbacks, 1);
    EXPECT_EQ(m_brain->ActiveVirtualCamera(), Object<VirtualCamera>("Patrol Camera"));
    // Further frames would expose a wait that fires again.
    RunFrames(5);
    EXPECT_EQ(m_callbacks, 1);
}

TEST_F(CameraManagerTest, ACameraAlreadyLiveCallsBackTwoFramesAfterTheCall) {
    // Activating the live camera starts no blend, so there is no blend end to wait for. The
    // callback still comes later and not inside the call.
    ASSERT_EQ(m_brain->ActiveVirtualCamera(), Object<VirtualCamera>("Chase Camera"));
    Activate("chase");
    RunFrames(1);
    EXPECT_EQ(m_callbacks, 0);
    RunFrames(1);
    EXPECT_EQ(m_callbacks, 1);
}

TEST_F(CameraManagerTest, ASecondCameraWithATakenIdIsLoggedAndTheIdKeepsItsFirstCamera) {
    // The copy is still a working virtual camera, but it stays at the lowest priority because the
    // id does not lead to it.
    AddGameCamera("Copy", "patrol");
    EXPECT_EQ(m_sdkLog.Count("DEFAULT MESSAGE :: A camera has been already register with that id"), 1);
    EXPECT_EQ(Priority("Copy"), GameCamera::MIN_PRIORITY);

    Activate("patrol");
    EXPECT_EQ(Priority("Patrol Camera"), GameCamera::MAX_PRIORITY);
    EXPECT_EQ(Priority("Copy"), GameCamera::MIN_PRIORITY);

    // The copy was never registered, so its end leaves the id with the first camera.
    engine::Object::Destroy(GameObject::Find("Copy"));
    RunFrames(1);
    // With chase activated in between, the last check rests on a new switch to patrol and not on
    // the priority left from above.
    Activate("chase");
    Activate("patrol");
    EXPECT_EQ(Priority("Patrol Camera"), GameCamera::MAX_PRIORITY);
}

TEST_F(CameraManagerTest, AnUnknownIdIsLoggedChangesNoPriorityAndNeverCallsBack) {
    // Chase was registered and live, and its end must take its id out of the registry. The loop
    // then covers an id that was never known and one that is known no more.
    engine::Object::Destroy(GameObject::Find("Chase Camera"));
    RunFrames(1);
    for (const std::string& id : {std::string("nowhere"), std::string("chase")}) {
        // Clearing on each turn makes the count of one belong to this id alone.
        m_sdkLog.Clear();
        Activate(id);
        EXPECT_EQ(m_sdkLog.Count("DEFAULT WARNING :: "), 1) << id;
        EXPECT_TRUE(m_sdkLog.Contains("'" + id + "'"));
    }
    EXPECT_EQ(Priority("Patrol Camera"), GameCamera::MIN_PRIORITY);
    // Five frames are more than the two that a call without a blend needs, so a callback wrongly
    // queued would have run.
    RunFrames(5);
    EXPECT_EQ(m_callbacks, 0);
}

using CameraManagerAloneTest = CameraRegistryTest;

TEST_F(CameraManagerAloneTest, ACameraMakesTheRegistryAndWithoutABrainTheCallbackWaitsTwoFrames) {
    // No registry exists yet, so the waking camera has to bring one about, marked as temporary and
    // named after its class.
    AddGameCamera("Lone Camera", "lone");
    ASSERT_TRUE(CameraManager::Exist());
    EXPECT_EQ(CameraManager::Instance()->gameObject()->name(), "ZRGameplay.CameraManager");
    EXPECT_TRUE(CameraManager::isTemporaryInstance());
    int callbacks = 0;
    CameraManager::Instance()->ActivateCamera("lone", [&callbacks] { ++callbacks; });
    EXPECT_EQ(GameObject::Find("Lone Camera")->GetComponent<VirtualCamera>()->priority(), GameCamera::MAX_PRIORITY);
    // With no brain there is no blend to watch, so the wait takes the same two frames as for a
    // camera already live. The missing brain is logged, but the switch goes through.
    RunFrames(2);
    EXPECT_EQ(callbacks, 1);
    EXPECT_TRUE(m_sdkLog.Contains("no camera brain"));
}

// The camera wakes first and finds the registry that its scene holds, rather than making one.
TEST_F(CameraManagerAloneTest, ACameraThatWakesBeforeItsScenesRegistryRegistersThere) {
    engine::SceneRegistry::Register("Cameras first", [] {
        // The camera is created ahead of the registry in the same scene, so its lookup must find a
        // manager that comes later in the order.
        AddGameCamera("Patrol Camera", "patrol");
        GameObject::Create("Cameras")->AddComponent<CameraManager>();
    });
    engine::SceneManager::LoadScene("Cameras first");
    RunFrames(1);

    ASSERT_TRUE(CameraManager::Exist());
    EXPECT_EQ(CameraManager::Instance()->gameObject()->name(), "Cameras");
    EXPECT_FALSE(CameraManager::isTemporaryInstance());
    // A temporary registry made by the camera would show up under this name, and the scene's own
    // would then be reported as another instance.
    EXPECT_EQ(GameObject::Find("ZRGameplay.CameraManager"), nullptr);
    EXPECT_EQ(m_sdkLog.Count("Another instance"), 0);
    // A null callback is allowed; the switch of priority does not depend on it.
    CameraManager::Instance()->ActivateCamera("patrol", nullptr);
    EXPECT_EQ(GameObject::Find("Patrol Camera")->GetComponent<VirtualCamera>()->priority(), GameCamera::MAX_PRIORITY);
}

}  // namespace
