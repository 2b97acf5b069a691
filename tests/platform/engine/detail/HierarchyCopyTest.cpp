// Live copies of objects: the hierarchy and each component's listed state as they are now, with
// references inside the hierarchy pointing at the copies.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Template.h"
#include "platform/engine/Transform.h"
#include "platform/engine/detail/World.h"
#include "platform/engine/ui/RectTransform.h"
#include "tests/support/EngineTest.h"
#include "tests/support/VectorNear.h"

namespace {
using namespace engine;

// Its fields cover what a copy may meet: plain values, a reference into the copied hierarchy, a
// pointer out of it, and a list of references. pitchAtAwake and enables are not passed to
// ZR_FIELDS, so on a copy they show what the copy's own callbacks wrote, not what the source held.
struct Siren : MonoBehaviour {
    int pitch = 1;
    std::string callSign = "none";
    Ref<Transform> lightBar;             // inside the car
    GameObject* depot = nullptr;         // outside it
    // SetUp puts one transform from inside the car and one from outside in this list, so a copy
    // has to settle each element separately.
    std::vector<Ref<Transform>> wheels;  // inside
    // -1 is neither the default pitch (1) nor the one SetUp assigns (7), so an Awake that did not
    // run can be told from one that ran too early.
    int pitchAtAwake = -1;
    int enables = 0;

    void Awake() override { pitchAtAwake = pitch; }
    void OnEnable() override { ++enables; }
    ZR_FIELDS(pitch, callSign, lightBar, depot, wheels)
};

// Lists no fields, so a copy starts as a new one.
struct Odometer : MonoBehaviour {
    int kilometres = 0;
};

// The only constructor needs a text, so a copy cannot build one by itself. The refusal test
// depends on that: giving it a default constructor would take away the case.
struct Plate : MonoBehaviour {
    explicit Plate(std::string text) : number(std::move(text)) {}
    std::string number;
};

class HierarchyCopyTest : public zrtest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        m_depot = GameObject::Create("Depot");
        m_car = GameObject::Create("Car");
        m_car->SetTag("Police");
        m_car->SetLayer(8);
        m_car->transform()->SetLocalPosition({1, 2, 3});
        m_lightBar = AddChild(*m_car, "Light bar");
        m_lightBar->SetLayer(9);
        m_lightBar->transform()->SetLocalScale({2, 2, 2});
        m_wheel = AddChild(*m_car, "Wheel");
        m_siren = m_car->AddComponent<Siren>();
        m_odometer = m_car->AddComponent<Odometer>();
        // The values below are set after a frame has passed, so an Awake that has run by now read
        // pitch 1. A copy whose pitchAtAwake is 7 therefore got it from its own Awake.
        RunFrames(1);
        // The state the car has now, not the one it was made with.
        m_siren->pitch = 7;
        m_siren->callSign = "Unit 12";
        m_siren->lightBar = m_lightBar->transform();
        m_siren->depot = m_depot;
        m_siren->wheels = {m_wheel->transform(), m_depot->transform()};
        m_odometer->kilometres = 900;
    }

    // The order of calls fixes the child indices: the light bar becomes child 0 and the wheel
    // child 1, and the tests that use GetChild rely on this.
    static GameObject* AddChild(GameObject& parent, std::string name) {
        GameObject* child = GameObject::Create(std::move(name));
        child->transform()->SetParent(parent.transform(), false);
        return child;
    }

    GameObject* m_depot = nullptr;
    GameObject* m_car = nullptr;
    GameObject* m_lightBar = nullptr;
    GameObject* m_wheel = nullptr;
    Siren* m_siren = nullptr;
    Odometer* m_odometer = nullptr;
};

TEST_F(HierarchyCopyTest, ACopyTakesTheListedStateAndPointsItsOwnReferencesAtItsCopies) {
    const GameObject* copy = Object::Instantiate(m_car);
    ASSERT_NE(copy, nullptr);
    const auto* siren = copy->GetComponent<Siren>();
    ASSERT_NE(siren, nullptr);
    EXPECT_EQ(siren->pitch, 7);
    EXPECT_EQ(siren->pitchAtAwake, 7);  // copied before it woke
    EXPECT_EQ(siren->callSign, "Unit 12");
    const Transform* lightBar = copy->transform()->Find("Light bar");
    ASSERT_NE(lightBar, nullptr);
    EXPECT_EQ(siren->lightBar.Get(), lightBar);
    EXPECT_EQ(siren->depot, m_depot);
    ASSERT_EQ(siren->wheels.size(), 2u);
    // The first wheel was inside the car and must now be the copy's wheel, while the second was
    // outside and must still be the depot's transform.
    EXPECT_EQ(siren->wheels[0].Get(), copy->transform()->Find("Wheel"));
    EXPECT_EQ(siren->wheels[1].Get(), m_depot->transform());
    // 900 on the original is not carried over, because Odometer lists no fields.
    EXPECT_EQ(copy->GetComponent<Odometer>()->kilometres, 0);
    EXPECT_EQ(m_siren->lightBar.Get(), m_lightBar->transform());  // the original is untouched
}

TEST_F(HierarchyCopyTest, ACopyKeepsNamesFlagsPlacementAndOrder) {
    // Both flags are changed before the copy is made, one on a child object and one on a component
    // of the root.
    m_wheel->SetActive(false);
    m_siren->SetEnabled(false);
    auto* parent = GameObject::Create("Parent")->transform();
    parent->SetPosition({0, 0, 50});

    const GameObject* copy = Object::Instantiate(m_car, parent);
    EXPECT_EQ(copy->name(), "Car(Clone)");
    EXPECT_EQ(copy->tag(), "Police");
    EXPECT_EQ(copy->layer(), 8);
    EXPECT_EQ(copy->transform()->parent(), parent);
    // The local position (1, 2, 3) is kept under a parent at z = 50, giving z = 53. Keeping the
    // world position instead would give z = 3.
    EXPECT_TRUE(zrtest::Near(copy->transform()->position(), {1, 2, 53}));
    ASSERT_EQ(copy->transform()->childCount(), 2);
    const GameObject* lightBar = copy->transform()->GetChild(0)->gameObject();
    const GameObject* wheel = copy->transform()->GetChild(1)->gameObject();
    EXPECT_EQ(lightBar->name(), "Light bar");
    EXPECT_EQ(lightBar->layer(), 9);
    EXPECT_TRUE(zrtest::Near(lightBar->transform()->localScale(), {2, 2, 2}));
    EXPECT_EQ(wheel->name(), "Wheel");
    EXPECT_FALSE(wheel->activeSelf());
    const auto* siren = copy->GetComponent<Siren>();
    EXPECT_FALSE(siren->enabled());
    EXPECT_EQ(siren->pitchAtAwake, 7);  // woken, as a disabled behaviour is
    // The copy is disabled from the start, so OnEnable never ran on it. As the counter is
    // unlisted, the original's own count cannot show up here either.
    EXPECT_EQ(siren->enables, 0);
}

// The layout sits on a child, so this also covers components below the root of the copied
// hierarchy.
TEST_F(HierarchyCopyTest, AUiLayoutIsCopied) {
    auto* layout = m_lightBar->AddComponent<ui::RectTransform>();
    layout->SetAnchorMin({0, 0});
    layout->SetPivot({0, 1});
    layout->SetSizeDelta({30, 40});
    const GameObject* copy = Object::Instantiate(m_car);
    const auto* copied = copy->transform()->GetChild(0)->GetComponent<ui::RectTransform>();
    ASSERT_NE(copied, nullptr);
    EXPECT_TRUE(zrtest::Near(copied->anchorMin(), {0, 0}));
    EXPECT_TRUE(zrtest::Near(copied->pivot(), {0, 1}));
    EXPECT_TRUE(zrtest::Near(copied->sizeDelta(), {30, 40}));
}

// The new parent is itself part of what is copied. If the copy were attached before the source
// hierarchy had been read to its end, the copied light bar would get a child of its own; it must
// have 0.
TEST_F(HierarchyCopyTest, ACopyPlacedInsideItsOriginalCopiesTheOriginalOnce) {
    const GameObject* copy = Object::Instantiate(m_car, m_lightBar->transform());
    EXPECT_EQ(copy->transform()->parent(), m_lightBar->transform());
    EXPECT_EQ(copy->transform()->Find("Light bar")->childCount(), 0);
    EXPECT_EQ(copy->transform()->childCount(), 2);
}

TEST_F(HierarchyCopyTest, AComponentThatCannotBeMadeAnewRefusesTheWholeCopy) {
    m_wheel->AddComponent<Plate>("ZR 12");
    // The plate is on a child, so the refusal comes from below the root. The same object count
    // afterwards means that no half-built copy stays in the world.
    const std::size_t objects = detail::World::Current().objects().size();
    EXPECT_THROW((void)Object::Instantiate(m_car), ZRCore::InvalidOperationException);
    EXPECT_EQ(detail::World::Current().objects().size(), objects);
}

TEST_F(HierarchyCopyTest, ACopyOfATemplatesObjectIsOfItsStateNotANewRun) {
    const auto car = TemplateRegistry::Register("Cars/Patrol", [](GameObject& root) { root.AddComponent<Siren>(); });
    GameObject* made = Object::Instantiate(car);
    // The registered builder leaves pitch at 1, so reading 3 on the second copy proves that the
    // state was taken from the object and the builder's result was not used.
    made->GetComponent<Siren>()->pitch = 3;
    const GameObject* copy = Object::Instantiate(made);
    EXPECT_EQ(copy->GetComponent<Siren>()->pitch, 3);
    EXPECT_EQ(copy->sourceTemplate(), car);
}

}  // namespace
