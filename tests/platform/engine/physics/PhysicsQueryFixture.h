#pragma once
// A scene for the physics queries: the "Car" layer named, colliders placed where a test puts them
// (turned and on a layer if it asks), and a lane along +z from the origin with parked cubes beside
// it, enough for the broad phase to have several levels.

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/maths/MathTypes.h"
#include "platform/engine/maths/QuaternionMath.h"
#include "platform/engine/physics/BoxCollider.h"
#include "platform/engine/physics/LayerMask.h"
#include "tests/support/EngineTest.h"

namespace zrtest {

class PhysicsQueryFixture : public EngineTest {
protected:
    static constexpr float kTolerance = 1e-4f;
    static constexpr int kCarLayer = 8;
    static inline const engine::Vector3 kForward{0, 0, 1};

    void SetUp() override {
        EngineTest::SetUp();
        engine::LayerMask::SetLayerName(kCarLayer, "Car");
    }

    template <typename T>
    static T* Add(const char* name, const engine::Vector3& position, int layer = 0, float yawDegrees = 0.0f) {
        engine::GameObject* object = engine::GameObject::Create(name);
        object->transform()->SetPosition(position);
        object->transform()->SetRotation(engine::QuaternionMath::Euler(0.0f, yawDegrees, 0.0f));
        object->SetLayer(layer);
        return object->AddComponent<T>();
    }
    // A cube 2 units across.
    static engine::BoxCollider* AddCube(const char* name, const engine::Vector3& position, int layer = 0,
                                        float yawDegrees = 0.0f) {
        auto* box = Add<engine::BoxCollider>(name, position, layer, yawDegrees);
        box->SetSize(engine::Vector3(2.0f));
        return box;
    }
    // 64 cubes on the default layer in eight rows right of the lane, from x = 6 and z = 0.
    static void ParkCubesBesideTheLane() {
        for (int i = 0; i < 64; ++i) AddCube("Parked", {6.0f + 3.0f * static_cast<float>(i % 8), 0, 4.0f * (i / 8)});
    }
};

}  // namespace zrtest
