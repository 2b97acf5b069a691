// Copying live objects, stripping components, and adding children.

#include <string>
#include <typeindex>
#include <utility>

#include <gtest/gtest.h>

#include "kit/Extensions/ComponentExt.h"
#include "kit/Extensions/SceneObjectExt.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Template.h"
#include "platform/engine/Transform.h"
#include "tests/support/EngineTest.h"
#include "tests/support/VectorNear.h"

namespace ZRGameplay {
namespace {
using engine::Vector3;

struct Body : engine::MonoBehaviour {};
struct Siren : engine::MonoBehaviour {};
struct Lights : engine::MonoBehaviour {};
// Has no default constructor, so it cannot be made without its text. A car carrying one is the
// object that copying refuses.
struct Plate : engine::MonoBehaviour {
    explicit Plate(std::string text) : number(std::move(text)) {}
    std::string number;
};

class SceneObjectExtTest : public zrtest::EngineTest {
protected:
    // The positions are chosen so that the two ways of copying give different results. The car
    // stands at (1,2,3) under a holder at (10,0,0), so its world position is (11,2,3). Under the
    // new parent at (0,0,100), keeping the world position gives (11,2,3) again, while keeping the
    // local one gives (1,2,103).
    void SetUp() override {
        EngineTest::SetUp();
        // The car is an instance of a registered template, while the holder is created directly,
        // so the tests have an object of each kind to copy.
        const auto car = engine::TemplateRegistry::Register("Cars/Patrol", [](engine::GameObject& root) {
            root.AddComponent<Body>();
            root.AddComponent<Siren>();
        });
        m_holder = engine::GameObject::Create("Holder")->transform();
        m_holder->SetPosition({10, 0, 0});
        m_car = engine::Object::Instantiate(car, m_holder);
        m_car->transform()->SetLocalPosition({1, 2, 3});
        m_newParent = engine::GameObject::Create("New parent")->transform();
        m_newParent->SetPosition({0, 0, 100});
    }

    engine::Transform* m_holder = nullptr;
    engine::GameObject* m_car = nullptr;
    engine::Transform* m_newParent = nullptr;
};

TEST_F(SceneObjectExtTest, ACopyKeepsItsWorldPositionUnderItsNewParent) {
    const engine::GameObject* copy = SceneObjectExt::DuplicateSceneObject(m_car, m_newParent);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->transform()->parent(), m_newParent);
    // The new parent's offset has to be taken out of the local position for the world position to
    // stay.
    EXPECT_TRUE(zrtest::Near(copy->transform()->position(), {11, 2, 3}));
    EXPECT_NE(copy->GetComponent<Siren>(), nullptr);
}

TEST_F(SceneObjectExtTest, AComponentsCopyKeepsItsLocalPlacementAndAnswersTheSameComponent) {
    // Asking through a component copies its whole object and answers the matching component on the
    // copy. Unlike the object form above, it keeps the local position, so the copy moves along
    // with its new parent.
    const Siren* copy = ComponentExt::DuplicateSceneObject(m_car->GetComponent<Siren>(), m_newParent);
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy->gameObject(), m_car);
    EXPECT_TRUE(zrtest::Near(copy->transform()->position(), {1, 2, 103}));
}

TEST_F(SceneObjectExtTest, AnObjectMadeFromNoTemplateIsCopiedAsItIs) {
    // Disabled first, so that a copy which merely added a fresh, enabled component would fail the
    // test.
    m_holder->gameObject()->AddComponent<Lights>()->SetEnabled(false);
    const engine::GameObject* copy = SceneObjectExt::DuplicateSceneObject(m_holder->gameObject(), m_newParent);
    ASSERT_NE(copy, nullptr);
    EXPECT_FALSE(copy->GetComponent<Lights>()->enabled());
    EXPECT_EQ(copy->transform()->childCount(), 1);  // the car
}

TEST_F(SceneObjectExtTest, AnObjectThatCannotBeCopiedAnswersNothing) {
    // One component that cannot be copied makes the whole copy fail, even when the copy is asked
    // for through the Siren.
    m_car->AddComponent<Plate>("ZR 12");
    EXPECT_EQ(SceneObjectExt::DuplicateSceneObject(m_car, m_newParent), nullptr);
    EXPECT_EQ(ComponentExt::DuplicateSceneObject(m_car->GetComponent<Siren>(), m_newParent), nullptr);
    EXPECT_EQ(SceneObjectExt::DuplicateSceneObject(nullptr, m_newParent), nullptr);
    // Three calls answer null but only two errors are logged, so a null answer does not by itself
    // mean that something was logged.
    EXPECT_EQ(m_log.Count(engine::LogType::Error), 2);
}

TEST_F(SceneObjectExtTest, StrippingKeepsTheListedTypesAndTheTransformAtTheEndOfTheFrame) {
    m_car->AddComponent<Lights>();
    SceneObjectExt::StripComponents(*m_car, {typeid(Lights)});
    // Stripping only marks the components: Body can still be found until the frame has run.
    EXPECT_NE(m_car->GetComponent<Body>(), nullptr);
    RunFrames(1);
    EXPECT_EQ(m_car->GetComponent<Body>(), nullptr);
    EXPECT_EQ(m_car->GetComponent<Siren>(), nullptr);
    EXPECT_NE(m_car->GetComponent<Lights>(), nullptr);
    // Lights and the transform are left.
    EXPECT_EQ(m_car->componentCount(), 2u);

    // With no list of types to keep, Lights goes too. The transform serves here only to reach its
    // object.
    ComponentExt::StripComponents(*m_car->transform());  // keeps only the transform itself
    RunFrames(1);
    EXPECT_EQ(m_car->componentCount(), 1u);
}

TEST_F(SceneObjectExtTest, AChildObjectStartsAtItsParentsOrigin) {
    const engine::GameObject* child = ComponentExt::AddChildSceneObject(*m_holder, "Light bar");
    EXPECT_EQ(child->name(), "Light bar");
    EXPECT_EQ(child->transform()->parent(), m_holder);
    // The child's local position is zero, so it takes the holder's world position.
    EXPECT_TRUE(zrtest::Near(child->transform()->position(), {10, 0, 0}));
}

}  // namespace
}  // namespace ZRGameplay
