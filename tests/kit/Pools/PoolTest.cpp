/*
 * Drives Pool over real engine objects: copies made up front, handed out, returned, grown on
 * demand, cleared, destroyed from outside or impossible to make. Each test builds a pool from
 * whether it may grow, a template, a starting number of copies and the parent they rest under. The
 * results are then read from that parent's children and from the pointers GetElement gives. Tests
 * that destroy objects run a frame before they look at what is left.
 */
#include "kit/Pools/Pool.h"

#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Template.h"
#include "platform/engine/Transform.h"
#include "tests/support/EngineTest.h"

namespace ZRGameCore {
namespace {

struct Cone : engine::MonoBehaviour {};

class PoolTest : public zrtest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        m_cone = engine::TemplateRegistry::Register("Props/Cone",
                                                    [](engine::GameObject& root) { root.AddComponent<Cone>(); });
        m_parent = engine::GameObject::Create("Pooled")->transform();
    }

    // Where a copy stands: in the pool (inactive under the pool's parent) or handed out.
    void ExpectPooled(const Cone& copy) const {
        EXPECT_FALSE(copy.gameObject()->activeSelf());
        EXPECT_EQ(copy.transform()->parent(), m_parent);
    }

    engine::TemplateRef m_cone;
    engine::Transform* m_parent = nullptr;
};

TEST_F(PoolTest, AFixedPoolHandsOutItsCopiesThenNothingUntilOneReturns) {
    // May not grow: these two copies are all the pool ever has to give.
    Pool<Cone> pool(false, m_cone, 2, m_parent);
    ASSERT_EQ(m_parent->childCount(), 2);
    for (engine::Transform* child : m_parent->children()) {
        // The copy bears the last part of the template's path "Props/Cone", with no clone suffix.
        EXPECT_EQ(child->name(), "Cone");
        ExpectPooled(*child->GetComponent<Cone>());
    }

    engine::Transform* road = engine::GameObject::Create("Road")->transform();
    // A parent passed in moves the copy there, which lets the check below tell a handed-out copy
    // from a resting one by its place as well as its active state.
    Cone* first = pool.GetElement(road, false);
    Cone* second = pool.GetElement();
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second);
    EXPECT_TRUE(first->gameObject()->activeSelf());
    EXPECT_EQ(first->transform()->parent(), road);
    EXPECT_EQ(pool.GetElement(), nullptr);

    pool.ReturnElement(first);
    ExpectPooled(*first);
    // The second copy is still out, so the returned one is the only possible answer.
    EXPECT_EQ(pool.GetElement(), first);
}

// If the second return queued the copy again, the last call would hand it out a second time and
// two callers would share one object.
TEST_F(PoolTest, ACopyReturnedTwiceIsQueuedOnce) {
    Pool<Cone> pool(false, m_cone, 1, m_parent);
    Cone* copy = pool.GetElement();
    pool.ReturnElement(copy);
    pool.ReturnElement(copy);
    EXPECT_EQ(pool.GetElement(), copy);
    EXPECT_EQ(pool.GetElement(), nullptr);
}

TEST_F(PoolTest, ADynamicPoolMakesACopyWheneverItIsEmpty) {
    Pool<Cone> pool(true, m_cone, 0, m_parent);
    EXPECT_EQ(m_parent->childCount(), 0);
    Cone* first = pool.GetElement();
    Cone* second = pool.GetElement();
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second);
    EXPECT_EQ(second->name(), "Cone");
    EXPECT_TRUE(second->gameObject()->activeSelf());

    // With a copy resting in the pool, even a growing pool must reuse it before it makes another.
    pool.ReturnElement(second);
    EXPECT_EQ(pool.GetElement(), second);
}

TEST_F(PoolTest, ClearDestroysOnlyTheCopiesInThePool) {
    Pool<Cone> pool(false, m_cone, 2, m_parent);
    // A Ref turns false once its object is destroyed, so both copies can be tested after Clear
    // without touching a dead pointer.
    const engine::Ref<Cone> out = pool.GetElement();
    engine::Ref<Cone> pooled;
    // GetElement without a parent leaves the copy under m_parent, so both copies are still
    // children here and the one handed out has to be passed over.
    for (engine::Transform* child : m_parent->children())
        if (child != out->transform()) pooled = child->GetComponent<Cone>();
    ASSERT_TRUE(pooled);
    pool.Clear();
    RunFrames(1);
    EXPECT_FALSE(pooled);
    EXPECT_EQ(m_parent->childCount(), 1);  // the copy handed out
    EXPECT_TRUE(out);
    // The copy that is out does not count as available, and a fixed pool makes no replacement for
    // the cleared one.
    EXPECT_EQ(pool.GetElement(), nullptr);
}

TEST_F(PoolTest, ACopyDestroyedInThePoolIsSkipped) {
    Pool<Cone> pool(false, m_cone, 2, m_parent);
    // Both copies are looked up before the destroy, while indexes 0 and 1 still stand for the two
    // of them.
    engine::Transform* doomed = m_parent->GetChild(0);
    const Cone* survivor = m_parent->GetChild(1)->GetComponent<Cone>();
    engine::Object::Destroy(doomed->gameObject());
    RunFrames(1);
    EXPECT_EQ(pool.GetElement(), survivor);
    EXPECT_EQ(pool.GetElement(), nullptr);
}

// The pool may grow and is asked for three copies at once, so both the constructor and GetElement
// meet the unusable template. Neither may hand out a copy, and the log has to name the template.
TEST_F(PoolTest, ATemplateWithoutThePooledComponentMakesNoCopies) {
    const engine::TemplateRef bare = engine::TemplateRegistry::Register("Props/Bare", [](engine::GameObject&) {});
    Pool<Cone> pool(true, bare, 3, m_parent);
    EXPECT_EQ(pool.GetElement(), nullptr);
    EXPECT_TRUE(m_log.Contains("Props/Bare"));
    RunFrames(1);
    // A copy made just to look for the component must not stay behind in the scene.
    EXPECT_EQ(engine::GameObject::Find("Bare(Clone)"), nullptr);
}

}  // namespace
}  // namespace ZRGameCore
