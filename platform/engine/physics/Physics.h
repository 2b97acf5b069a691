#pragma once
// Scene queries against the colliders that take part (enabled, on active objects), wherever
// their transforms are at the moment of the query, and the physics settings.
//
// A query names the layers it looks at with a layer mask (bit n: layer n). Whether triggers
// count is the query's choice, or else queriesHitTriggers (on by default). A ray or sphere
// that starts inside a collider does not hit that collider, so a car's sight ray ignores the
// car it starts in. Bad arguments (a negative radius, a missing collider, a layer outside
// [0, 32)) are logged and answer no hit. The settings hold for the whole process, as a
// project's settings do.

#include <vector>

#include "platform/engine/maths/MathTypes.h"
#include "platform/engine/maths/Mathf.h"
#include "platform/engine/physics/Ray.h"
#include "platform/engine/physics/RaycastHit.h"

namespace engine {

class Collider;

enum class QueryTriggerInteraction { UseGlobal, Ignore, Collide };

class Physics {
public:
    static constexpr int IgnoreRaycastLayer = 1 << 2;
    static constexpr int DefaultRaycastLayers = ~IgnoreRaycastLayer;
    static constexpr int AllLayers = ~0;

    // The nearest hit along the ray within maxDistance; a zero direction hits nothing.
    [[nodiscard]] static bool Raycast(const Vector3& origin, const Vector3& direction,
                                      float maxDistance = Mathf::Infinity, int layerMask = DefaultRaycastLayers,
                                      QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    [[nodiscard]] static bool Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hitInfo,
                                      float maxDistance = Mathf::Infinity, int layerMask = DefaultRaycastLayers,
                                      QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    [[nodiscard]] static bool Raycast(const Ray& ray, RaycastHit& hitInfo, float maxDistance = Mathf::Infinity,
                                      int layerMask = DefaultRaycastLayers,
                                      QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // Every hit, nearest first (equal distances in the colliders' creation order).
    [[nodiscard]] static std::vector<RaycastHit> RaycastAll(
        const Ray& ray, float maxDistance = Mathf::Infinity, int layerMask = DefaultRaycastLayers,
        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // A sphere of `radius` swept along the ray: its first contact. Colliders the sphere
    // overlaps where it starts are not hit.
    [[nodiscard]] static bool SphereCast(const Vector3& origin, float radius, const Vector3& direction,
                                         RaycastHit& hitInfo, float maxDistance = Mathf::Infinity,
                                         int layerMask = DefaultRaycastLayers,
                                         QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    [[nodiscard]] static bool SphereCast(const Ray& ray, float radius, RaycastHit& hitInfo,
                                         float maxDistance = Mathf::Infinity, int layerMask = DefaultRaycastLayers,
                                         QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // The colliders that a sphere touches or holds, in creation order.
    [[nodiscard]] static std::vector<Collider*> OverlapSphere(
        const Vector3& position, float radius, int layerMask = AllLayers,
        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

    // The point of the collider, as it would be with its transform at that position and
    // rotation, nearest to `point`: the point itself when it is inside.
    [[nodiscard]] static Vector3 ClosestPoint(const Vector3& point, const Collider* collider, const Vector3& position,
                                              const Quaternion& rotation);
    // Whether the two colliders, placed so, overlap; if so, the unit direction and the distance
    // that would move the first out of the second. Touching is not overlapping. Both answers
    // are zero when they do not overlap.
    [[nodiscard]] static bool ComputePenetration(const Collider* colliderA, const Vector3& positionA,
                                                 const Quaternion& rotationA, const Collider* colliderB,
                                                 const Vector3& positionB, const Quaternion& rotationB,
                                                 Vector3& direction, float& distance);

    // The collision matrix: whether colliders on the two layers meet (contacts and triggers).
    static void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
    [[nodiscard]] static bool GetIgnoreLayerCollision(int layer1, int layer2);

    [[nodiscard]] static Vector3 gravity();
    static void SetGravity(const Vector3& gravity);
    [[nodiscard]] static bool queriesHitTriggers();
    static void SetQueriesHitTriggers(bool hit);
};

}  // namespace engine
