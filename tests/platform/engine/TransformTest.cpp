// The world placement a transform keeps between reads follows every change above it in the
// hierarchy: moves, turns and scales of its ancestors, and new parents.

#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/maths/QuaternionMath.h"
#include "tests/support/EngineTest.h"
#include "tests/support/VectorNear.h"

namespace engine {
namespace {

constexpr float kTolerance = 1e-4f;

class TransformTest : public zrtest::EngineTest {
protected:
    static Transform* Make(const char* name, const Vector3& localPosition, Transform* parent = nullptr) {
        Transform* transform = GameObject::Create(name)->transform();
        if (parent) transform->SetParent(parent, false);
        transform->SetLocalPosition(localPosition);
        return transform;
    }
};

TEST_F(TransformTest, ChangesOfAnAncestorReachEveryDescendantAlreadyRead) {
    Transform* root = Make("Root", {0, 0, 0});
    Transform* child = Make("Child", {1, 0, 0}, root);
    Transform* grandchild = Make("Grandchild", {0, 0, 2}, child);
    ASSERT_TRUE(zrtest::Near(grandchild->position(), {1, 0, 2}, kTolerance));  // read, so kept

    root->SetPosition({10, 0, 0});
    EXPECT_TRUE(zrtest::Near(child->position(), {11, 0, 0}, kTolerance));
    EXPECT_TRUE(zrtest::Near(grandchild->position(), {11, 0, 2}, kTolerance));

    root->SetRotation(QuaternionMath::Euler(0.0f, 90.0f, 0.0f));  // forward turns to the right
    EXPECT_TRUE(zrtest::Near(child->position(), {10, 0, -1}, kTolerance));
    EXPECT_TRUE(zrtest::Near(grandchild->position(), {12, 0, -1}, kTolerance));
    EXPECT_TRUE(zrtest::Near(grandchild->forward(), {1, 0, 0}, kTolerance));

    root->SetLocalScale(Vector3(2.0f));
    EXPECT_TRUE(zrtest::Near(grandchild->position(), {14, 0, -2}, kTolerance));
    EXPECT_TRUE(zrtest::Near(grandchild->lossyScale(), Vector3(2.0f), kTolerance));
    EXPECT_TRUE(zrtest::Near(grandchild->TransformPoint({0, 0, 1}), {16, 0, -2}, kTolerance));

    child->SetLocalPosition({0, 1, 0});  // a move in the middle reaches down, not up
    EXPECT_TRUE(zrtest::Near(grandchild->position(), {14, 2, 0}, kTolerance));
    EXPECT_TRUE(zrtest::Near(root->position(), {10, 0, 0}, kTolerance));
}

TEST_F(TransformTest, AReparentedSubtreeFollowsItsNewParent) {
    Transform* first = Make("First", {5, 0, 0});
    Transform* second = Make("Second", {0, 0, 7});
    Transform* child = Make("Child", {1, 0, 0}, first);
    Transform* grandchild = Make("Grandchild", {0, 1, 0}, child);
    ASSERT_TRUE(zrtest::Near(grandchild->position(), {6, 1, 0}, kTolerance));

    child->SetParent(second, false);
    EXPECT_TRUE(zrtest::Near(grandchild->position(), {1, 1, 7}, kTolerance));
    first->SetPosition({-5, 0, 0});  // the old parent no longer moves it
    EXPECT_TRUE(zrtest::Near(grandchild->position(), {1, 1, 7}, kTolerance));
    second->SetPosition({0, 0, 0});
    EXPECT_TRUE(zrtest::Near(grandchild->position(), {1, 1, 0}, kTolerance));

    second->SetPosition({0, 0, 3});
    child->SetParent(nullptr, true);  // the world placement stays
    EXPECT_TRUE(zrtest::Near(grandchild->position(), {1, 1, 3}, kTolerance));
    second->SetPosition({0, 0, 100});
    EXPECT_TRUE(zrtest::Near(child->position(), {1, 0, 3}, kTolerance));
}

TEST_F(TransformTest, ADestroyedSubtreeLeavesItsParentAtOnce) {
    Transform* parent = Make("Parent", {0, 9, 0});
    Transform* holder = Make("Holder", {4, 0, 0}, parent);
    Transform* held = Make("Held", {0, 0, 1}, holder);
    ASSERT_TRUE(zrtest::Near(held->position(), {4, 9, 1}, kTolerance));
    Object::DestroyImmediate(holder->gameObject());
    // Still in memory until the frame ends (for the destruction callbacks), and a root now.
    EXPECT_EQ(holder->parent(), nullptr);
    EXPECT_TRUE(zrtest::Near(held->position(), {4, 0, 1}, kTolerance));
}

}  // namespace
}  // namespace engine
