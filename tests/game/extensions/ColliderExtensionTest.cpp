#include <gtest/gtest.h>

#include "game/extensions/ColliderExtension.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/maths/Random.h"
#include "platform/engine/maths/VectorMath.h"
#include "platform/engine/physics/Bounds.h"
#include "platform/engine/physics/SphereCollider.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::Vector3;

class ColliderExtensionTest : public zrtest::EngineTest {};

TEST_F(ColliderExtensionTest, PointsFillTheSphereScaledByItsObjectsOwnXScale) {
    ZRCore::Random::InitState(11);
    engine::GameObject* ball = engine::GameObject::Create("Ball");
    ball->transform()->SetPosition(Vector3(1, 2, 3));
    ball->transform()->SetLocalScale(Vector3(0.5f, 4, 4));
    auto* sphere = ball->AddComponent<engine::SphereCollider>();
    sphere->SetRadius(2.0f);
    float farthest = 0.0f;
    for (int i = 0; i < 500; ++i) {
        const float distance =
            engine::VectorMath::Magnitude(ColliderExtension::RandomPointInSphere(*sphere) - Vector3(1, 2, 3));
        EXPECT_LE(distance, 1.0f + 1e-5f);
        farthest = std::max(farthest, distance);
    }
    EXPECT_GT(farthest, 0.9f) << "the whole scaled radius is used";
}

TEST_F(ColliderExtensionTest, PointsSpreadOverEachAxisOfTheBox) {
    ZRCore::Random::InitState(5);
    const engine::Bounds box(Vector3(0, 10, -4), Vector3(2, 4, 8));
    Vector3 low(1e9f);
    Vector3 high(-1e9f);
    for (int i = 0; i < 500; ++i) {
        const Vector3 point = ColliderExtension::RandomPointInBounds(box);
        EXPECT_TRUE(box.Contains(point));
        low = engine::VectorMath::Min(low, point);
        high = engine::VectorMath::Max(high, point);
    }
    EXPECT_TRUE(glm::all(glm::lessThan(high - low, box.size() + Vector3(1e-5f))));
    EXPECT_TRUE(glm::all(glm::greaterThan(high - low, box.size() * 0.95f)));
}

}  // namespace
