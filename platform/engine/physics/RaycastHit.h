#pragma once
// What a ray or sphere cast hit.

#include "platform/engine/maths/MathTypes.h"

namespace engine {

class Collider;
class Rigidbody;
class Transform;

struct RaycastHit {
    Collider* collider = nullptr;
    Rigidbody* rigidbody = nullptr;  // the collider's attached body, if any
    Transform* transform = nullptr;  // the body's transform, else the collider's
    Vector3 point;                   // where the surface was hit
    Vector3 normal;                  // the surface's outward normal there
    float distance = 0.0f;           // from the origin of the cast
};

}  // namespace engine
