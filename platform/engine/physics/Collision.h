#pragma once
// What OnCollisionEnter and OnCollisionExit tell a behaviour about the other collider.

#include <vector>

#include "platform/engine/maths/MathTypes.h"

namespace engine {

class Collider;
class GameObject;
class Rigidbody;
class Transform;

struct ContactPoint {
    Vector3 point;   // on the other collider, nearest this one's centre
    Vector3 normal;  // unit: the way that parts this collider from the other
    Collider* thisCollider = nullptr;
    Collider* otherCollider = nullptr;
    float separation = 0.0f;  // negative while they overlap
};

struct Collision {
    Collider* collider = nullptr;        // the other collider
    Rigidbody* rigidbody = nullptr;      // its body, if any
    GameObject* gameObject = nullptr;    // its body's object, else its own
    Transform* transform = nullptr;      // that object's transform
    Vector3 relativeVelocity;            // the other's velocity less this one's where they touched
    std::vector<ContactPoint> contacts;  // one as they meet; none when they part
};

}  // namespace engine
