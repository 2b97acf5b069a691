// Object lifetime: destruction at the end of the frame, weak references, templates, hierarchy.

#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneRegistry.h"
#include "platform/engine/Template.h"
#include "platform/engine/Transform.h"
#include "tests/support/EngineTest.h"

namespace {
using namespace engine;

class ObjectTest : public zrtest::EngineTest {};

// Stores how many components the object has when Awake runs. The -1 stays if Awake has not run, so
// a missing wake cannot pass for a real count.
struct Marker : MonoBehaviour {
    int awakeSiblings = -1;
    void Awake() override { awakeSiblings = static_cast<int>(gameObject()->componentCount()); }
};
struct Other : MonoBehaviour {};

TEST_F(ObjectTest, DestroyTakesEffectAtTheEndOfTheFrameAndRefsTurnFalse) {
    // Asks for the destruction from inside Update, in the middle of a frame, and samples the
    // reference straight after the call, which is the only moment that shows the target outliving
    // Destroy.
    struct Destroyer : MonoBehaviour {
        Ref<GameObject> target;
        bool aliveAfterDestroyCall = false;
        void Update() override {
            if (!target) return;
            Object::Destroy(target.Get());
            aliveAfterDestroyCall = static_cast<bool>(target);
        }
    };
    auto* target = GameObject::Create("target");
    auto* child = GameObject::Create("child");
    // The child is not itself passed to Destroy. Its reference turning false below shows that
    // destroying an object takes the hierarchy under it along.
    child->transform()->SetParent(target->transform());
    const Ref<GameObject> targetRef(target);
    const Ref<GameObject> childRef(child);
    auto* destroyer = GameObject::Create("destroyer")->AddComponent<Destroyer>();
    destroyer->target = target;

    // A single frame covers both the Update that requests the destruction and the end of the frame
    // that carries it out.
    RunFrames(1);
    EXPECT_TRUE(destroyer->aliveAfterDestroyCall);
    EXPECT_FALSE(targetRef);
    EXPECT_FALSE(childRef);
    EXPECT_EQ(GameObject::Find("target"), nullptr);
    // A reference to a destroyed object throws when it is followed, instead of handing out a stale
    // pointer.
    EXPECT_THROW((void)targetRef->name(), ZRCore::MissingReferenceException);
}

TEST_F(ObjectTest, DelayedDestroyWaitsForScaledTime) {
    auto* object = GameObject::Create("later");
    const Ref<GameObject> ref(object);
    Object::Destroy(object, 0.5f);
    // 0.45 s stays short of the 0.5 s delay; the 0.1 s run below brings the total to 0.55 s, past
    // it.
    RunFor(0.45f);
    EXPECT_TRUE(ref);
    RunFor(0.1f);
    EXPECT_FALSE(ref);
}

TEST_F(ObjectTest, DestroyImmediateOfAComponentKeepsItsObject) {
    auto* object = GameObject::Create("host");
    auto* marker = object->AddComponent<Marker>();
    object->AddComponent<Other>();
    const Ref<Marker> ref(marker);
    // This form acts within the call, so the reference is checked before any frame has run.
    Object::DestroyImmediate(marker);
    EXPECT_FALSE(ref);
    EXPECT_EQ(object->GetComponent<Marker>(), nullptr);
    EXPECT_NE(object->GetComponent<Other>(), nullptr);
    // The extra frame would bring out a destruction of the host that had merely been put off to
    // the end of the frame.
    RunFrames(1);
    EXPECT_TRUE(Ref<GameObject>(object));
}

TEST_F(ObjectTest, InstantiateBuildsTheWholeCopyBeforeItWakes) {
    // The builder receives the root already made and adds to it. Children are created as objects
    // of their own and then parented below it.
    const auto car = TemplateRegistry::Register("Cars/Police", [](GameObject& root) {
        root.AddComponent<Marker>();
        root.AddComponent<Other>();
        auto* light = GameObject::Create("Light");
        light->transform()->SetParent(root.transform(), false);
    });
    // The name is the last segment of the registered path with a suffix. Marker is added before
    // Other, so a wake inside AddComponent would have counted 2 instead of 3.
    auto* first = Object::Instantiate(car);
    EXPECT_EQ(first->name(), "Police(Clone)");
    EXPECT_EQ(first->GetComponent<Marker>()->awakeSiblings, 3);  // Transform, Marker, Other
    EXPECT_NE(first->transform()->Find("Light"), nullptr);

    // A live object can be the source too. The suffix is added to its name as it stands, so it
    // appears twice.
    auto* copy = Object::Instantiate(first);
    EXPECT_EQ(copy->name(), "Police(Clone)(Clone)");
    EXPECT_NE(copy->GetComponent<Other>(), nullptr);

    EXPECT_THROW(Object::Instantiate(TemplateRef{}), ZRCore::ArgumentException);
}

TEST_F(ObjectTest, SingleLoadKeepsOnlyObjectsMarkedToSurvive) {
    SceneRegistry::Register("First", [] {
        GameObject::Create("scenery");
        Object::DontDestroyOnLoad(GameObject::Create("keeper"));
    });
    // The second scene builds nothing, so whatever is found after its load must have come over
    // from the first.
    SceneRegistry::Register("Second", [] {});
    SceneManager::LoadScene("First");
    // LoadScene only requests the load; a frame has to run before Find can see the new objects.
    RunFrames(1);
    const Ref<GameObject> scenery(GameObject::Find("scenery"));
    const Ref<GameObject> keeper(GameObject::Find("keeper"));
    ASSERT_TRUE(scenery);
    ASSERT_TRUE(keeper);
    SceneManager::LoadScene("Second");
    RunFrames(1);
    EXPECT_FALSE(scenery);
    EXPECT_TRUE(keeper);
    EXPECT_EQ(keeper->scene().name(), "DontDestroyOnLoad");
}

TEST_F(ObjectTest, TransformHierarchyKeepsWorldPlacementWhenReparented) {
    auto* parent = GameObject::Create("parent")->transform();
    parent->SetPosition({10.0f, 0.0f, 0.0f});
    parent->SetEulerAngles({0.0f, 90.0f, 0.0f});
    auto* child = GameObject::Create("child")->transform();
    child->SetPosition({10.0f, 0.0f, 5.0f});
    // Passing true keeps the world position and derives the local one. The world offset (0, 0, 5)
    // measured along the parent's right axis (0, 0, -1) gives -5, and along its forward axis (1,
    // 0, 0) gives 0.
    child->SetParent(parent, true);
    EXPECT_NEAR(child->position().z, 5.0f, 1e-5f);
    // Parent faces +x, so the child 5 m ahead in world z sits 5 m to the parent's left.
    EXPECT_NEAR(child->localPosition().x, -5.0f, 1e-5f);
    EXPECT_NEAR(child->localPosition().z, 0.0f, 1e-5f);

    child->SetParent(parent, false);  // unchanged parent: nothing moves
    auto* grandchild = GameObject::Create("grandchild")->transform();
    grandchild->SetParent(child, false);
    EXPECT_EQ(parent->Find("child/grandchild"), grandchild);
    parent->SetParent(grandchild);  // a cycle is refused
    EXPECT_EQ(parent->parent(), nullptr);
    EXPECT_TRUE(m_log.Contains("own descendant"));
}

TEST_F(ObjectTest, FindAnswersActiveObjectsByNameOrPath) {
    auto* canvas = GameObject::Create("Canvas");
    auto* panel = GameObject::Create("Panel");
    panel->transform()->SetParent(canvas->transform());
    EXPECT_EQ(GameObject::Find("Panel"), panel);
    EXPECT_EQ(GameObject::Find("Canvas/Panel"), panel);
    // A leading slash ties the path to a root object, and Panel is a child.
    EXPECT_EQ(GameObject::Find("/Panel"), nullptr);
    // Only the canvas is switched off, yet the panel below it stops being found as well.
    canvas->SetActive(false);
    EXPECT_EQ(GameObject::Find("Panel"), nullptr);
    EXPECT_EQ(Object::FindObjectOfType<Transform>(true) != nullptr, true);
}

}  // namespace
