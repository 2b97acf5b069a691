/*
 * Answers rays, sphere sweeps and overlap checks by taking candidates from the physics world's
 * query tree and running exact shape tests on them. A cast first becomes a CastLine, which serves
 * both the cheap box test and the exact one; HitsOf then keeps all the hits and NearestOf just the
 * best. Creation order settles ties, so answers don't hang on the order in which the tree offers
 * colliders. ClosestPoint and ComputePenetration skip the tree and work on shapes posed by the
 * caller. Layer and settings calls go to the one PhysicsWorld.
 */
#include "platform/engine/physics/Physics.h"

#include <algorithm>
#include <optional>
#include <string>
#include <utility>

#include <glm/geometric.hpp>

#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/physics/Collider.h"
#include "platform/engine/physics/ColliderTree.h"
#include "platform/engine/physics/LayerMask.h"
#include "platform/engine/physics/PhysicsWorld.h"
#include "platform/engine/physics/Rigidbody.h"
#include "platform/engine/physics/ShapeCast.h"
#include "platform/engine/physics/ShapePenetration.h"

namespace engine {
namespace {

using detail::PhysicsWorld;
using detail::Shape;
using detail::ShapeHit;

// Collide and Ignore override the global setting; only UseGlobal reads it.
[[nodiscard]] bool HitsTriggers(QueryTriggerInteraction triggers) {
    return triggers == QueryTriggerInteraction::Collide ||
           (triggers == QueryTriggerInteraction::UseGlobal && PhysicsWorld::Instance().queriesHitTriggers());
}

// Calls visit(collider, its world shape, its place in creation order) for each collider the
// query looks at whose box satisfies reaches(box) (see ColliderTree::Visit).
template <typename Reaches, typename Visit>
void ForEachCandidate(int layerMask, QueryTriggerInteraction triggers, Reaches&& reaches, Visit&& visit) {
    const bool withTriggers = HitsTriggers(triggers);
    // Unsigned, so that AllLayers (~0, or -1 as an int) becomes 32 set bits and layer 31 is an
    // ordinary bit.
    const auto layers = static_cast<std::uint32_t>(layerMask);
    PhysicsWorld::Instance().CurrentQueryTree().Visit(layers, reaches, [&](Collider& collider, std::size_t order) {
        if (collider.isTrigger() && !withTriggers) return;
        // The world's list also holds colliders that are switched off, so they are dropped here,
        // before their shape is asked for.
        if (!collider.isActiveAndEnabled()) return;
        visit(collider, collider.worldShape(), order);
    });
}

// The transform reported is the body's when there is one: a hit on a wheel collider parented to a
// car's body names the car, while `collider` still names the wheel.
[[nodiscard]] RaycastHit HitOn(Collider& collider, const ShapeHit& hit) {
    RaycastHit result;
    result.collider = &collider;
    result.rigidbody = collider.attachedRigidbody();
    result.transform = result.rigidbody ? result.rigidbody->transform() : collider.transform();
    result.point = hit.point;
    result.normal = hit.normal;
    result.distance = hit.distance;
    return result;
}

// A cast along `direction` that can hit something: a unit direction and a reach of zero or more.
// The thickness of what is cast along the line: 0 for a ray, the radius for a sphere.
struct CastLine {
    Vector3 origin;
    Vector3 direction;
    float maxDistance;
    float radius = 0.0f;
    Vector3 inverse{0.0f};  // 1 / direction where it is not 0, for the box tests

    // A NaN distance fails the comparison and so hits nothing, as a negative one does; infinity
    // passes.
    [[nodiscard]] bool valid() const noexcept { return direction != Vector3(0.0f) && maxDistance >= 0.0f; }
    // Whether the cast, over [0, reach], can meet something inside the box.
    [[nodiscard]] bool Reaches(const detail::Box& box, float reach) const noexcept {
        return box.MetByRay(origin, direction, inverse, reach, radius);
    }
};

// Normalising makes maxDistance and hit distances world lengths, however long the given direction
// is: (3, 0, 4) becomes (0.6, 0, 0.8), with inverse (1.67, 0, 1.25). An axis with no movement
// keeps inverse 0, which avoids a division by zero, so the box test has to look at the direction
// as well.
[[nodiscard]] CastLine LineOf(const Vector3& origin, const Vector3& direction, float maxDistance, float radius = 0.0f) {
    CastLine line{origin, VectorMath::Normalize(direction), maxDistance, radius};
    for (int axis = 0; axis < 3; ++axis)
        if (line.direction[axis] != 0.0f) line.inverse[axis] = 1.0f / line.direction[axis];
    return line;
}

// A cast is called as cast(shape, reach) and answers the shape's hit within reach, or none.

// Every hit of the cast on the candidates, nearest first; equal distances in creation order.
template <typename Cast>
[[nodiscard]] std::vector<RaycastHit> HitsOf(const CastLine& line, int layerMask, QueryTriggerInteraction triggers,
                                             Cast&& cast) {
    std::vector<RaycastHit> hits;
    if (!line.valid()) return hits;
    // The creation place travels beside each hit because RaycastHit has no field for it and the
    // sort needs it.
    std::vector<std::pair<std::size_t, RaycastHit>> found;
    ForEachCandidate(
        layerMask, triggers, [&](const detail::Box& box) { return line.Reaches(box, line.maxDistance); },
        [&](Collider& collider, const Shape& shape, std::size_t order) {
            if (const std::optional<ShapeHit> hit = cast(shape, line.maxDistance))
                found.emplace_back(order, HitOn(collider, *hit));
        });
    // Hits at distances 5, 3 and 3 with places 0, 7 and 2 come out as places 2, 7, 0.
    std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) {
        return a.second.distance != b.second.distance ? a.second.distance < b.second.distance : a.first < b.first;
    });
    hits.reserve(found.size());
    for (auto& [order, hit] : found) hits.push_back(hit);
    return hits;
}

// The nearest hit of the cast, written to hitInfo; of equal ones, the first collider's.
template <typename Cast>
bool NearestOf(const CastLine& line, RaycastHit& hitInfo, int layerMask, QueryTriggerInteraction triggers,
               Cast&& cast) {
    if (!line.valid()) return false;
    Collider* nearestCollider = nullptr;
    std::size_t nearestOrder = 0;
    ShapeHit nearest;
    // This distance is also the current reach. Both lambdas read it by reference, so each nearer
    // hit shortens the cast and lets later boxes be skipped: after a hit at 7 of a maximum 10, a
    // box first met at 9 needs no shape test.
    nearest.distance = line.maxDistance;
    ForEachCandidate(
        layerMask, triggers, [&](const detail::Box& box) { return line.Reaches(box, nearest.distance); },
        [&](Collider& collider, const Shape& shape, std::size_t order) {
            const std::optional<ShapeHit> hit = cast(shape, nearest.distance);
            if (!hit) return;
            // A tie goes to the lower creation place: if place 4 was hit at 7 and place 2 is then
            // hit at 7 too, place 2 takes over.
            const bool nearer =
                hit->distance < nearest.distance || (hit->distance == nearest.distance && order < nearestOrder);
            // The first hit is taken without comparing. One lying exactly at maxDistance is not
            // nearer than the starting value, and its place can't be below the initial 0, so it
            // would otherwise be lost.
            if (!nearestCollider || nearer) {
                nearest = *hit;
                nearestCollider = &collider;
                nearestOrder = order;
            }
        });
    // On a miss hitInfo keeps what the caller had in it, so it means something only when the
    // answer is true.
    if (nearestCollider) hitInfo = HitOn(*nearestCollider, nearest);
    return nearestCollider != nullptr;
}

// The returned function refers to `line` rather than copying it, so the line must outlive the
// query; callers keep it in a local variable. The same holds for SphereAlong.
[[nodiscard]] auto RayAlong(const CastLine& line) {
    return
        [&line](const Shape& shape, float reach) { return detail::CastRay(shape, line.origin, line.direction, reach); };
}

[[nodiscard]] auto SphereAlong(const CastLine& line) {
    return [&line](const Shape& shape, float reach) {
        return detail::CastSphere(shape, line.origin, line.radius, line.direction, reach);
    };
}

[[nodiscard]] bool ValidLayer(int layer) noexcept { return layer >= 0 && layer < LayerMask::kLayerCount; }

// The world indexes its matrix and shifts by these numbers without checking them, so both must
// pass here first. `call` puts the public method's name in the log.
[[nodiscard]] bool ValidLayers(int layer1, int layer2, const char* call) {
    if (ValidLayer(layer1) && ValidLayer(layer2)) return true;
    Debug::LogError(std::string(call) + ": layer numbers must be between 0 and 31 (got " + std::to_string(layer1) +
                    " and " + std::to_string(layer2) + ").");
    return false;
}

}  // namespace

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, int layerMask,
                      QueryTriggerInteraction triggers) {
    // NearestOf needs somewhere to write, so the yes-or-no form pays for a full hit and drops it.
    RaycastHit ignored;
    return Raycast(origin, direction, ignored, maxDistance, layerMask, triggers);
}

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hitInfo, float maxDistance,
                      int layerMask, QueryTriggerInteraction triggers) {
    const CastLine line = LineOf(origin, direction, maxDistance);
    return NearestOf(line, hitInfo, layerMask, triggers, RayAlong(line));
}

bool Physics::Raycast(const Ray& ray, RaycastHit& hitInfo, float maxDistance, int layerMask,
                      QueryTriggerInteraction triggers) {
    return Raycast(ray.origin, ray.direction, hitInfo, maxDistance, layerMask, triggers);
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, int layerMask,
                                            QueryTriggerInteraction triggers) {
    const CastLine line = LineOf(ray.origin, ray.direction, maxDistance);
    return HitsOf(line, layerMask, triggers, RayAlong(line));
}

bool Physics::SphereCast(const Vector3& origin, float radius, const Vector3& direction, RaycastHit& hitInfo,
                         float maxDistance, int layerMask, QueryTriggerInteraction triggers) {
    // Written as a negated >= so that a NaN radius is turned away too; `radius < 0` would let it
    // through.
    if (!(radius >= 0.0f)) {
        Debug::LogError("Physics.SphereCast: the radius can't be negative (got " + std::to_string(radius) +
                        "); nothing is hit.");
        return false;
    }
    // The radius goes into the line so that the box test allows for the sphere's thickness;
    // without it, colliders that the sphere only grazes would be skipped.
    const CastLine line = LineOf(origin, direction, maxDistance, radius);
    return NearestOf(line, hitInfo, layerMask, triggers, SphereAlong(line));
}

bool Physics::SphereCast(const Ray& ray, float radius, RaycastHit& hitInfo, float maxDistance, int layerMask,
                         QueryTriggerInteraction triggers) {
    return SphereCast(ray.origin, radius, ray.direction, hitInfo, maxDistance, layerMask, triggers);
}

std::vector<Collider*> Physics::OverlapSphere(const Vector3& position, float radius, int layerMask,
                                              QueryTriggerInteraction triggers) {
    std::vector<Collider*> found;
    if (!(radius >= 0.0f)) {
        Debug::LogError("Physics.OverlapSphere: the radius can't be negative (got " + std::to_string(radius) +
                        "); nothing overlaps.");
        return found;
    }
    std::vector<std::pair<std::size_t, Collider*>> inside;
    ForEachCandidate(
        layerMask, triggers, [&](const detail::Box& box) { return box.TouchesBall(position, radius); },
        [&](Collider& collider, const Shape& shape, std::size_t order) {
            // For a centre inside the shape the closest point is the centre itself, so the
            // distance is 0 and the collider counts even at radius 0.
            const Vector3 nearest = detail::ClosestPoint(shape, position);
            // Squared lengths save a root: a point 1.5 away from a ball of radius 2 gives 2.25 <=
            // 4. Equality counts as touching.
            if (glm::dot(nearest - position, nearest - position) <= radius * radius)
                inside.emplace_back(order, &collider);
        });
    // Pairs compare by creation place first, which gives the promised order rather than one by
    // address.
    std::sort(inside.begin(), inside.end());
    found.reserve(inside.size());
    for (const auto& [order, collider] : inside) found.push_back(collider);
    return found;
}

Vector3 Physics::ClosestPoint(const Vector3& point, const Collider* collider, const Vector3& position,
                              const Quaternion& rotation) {
    if (!collider) {
        Debug::LogError("Physics.ClosestPoint: no collider was given; the point answers itself.");
        return point;
    }
    // The shape is built for the given pose, so the collider's current transform isn't moved.
    return detail::ClosestPoint(collider->ShapeAt(position, rotation), point);
}

bool Physics::ComputePenetration(const Collider* colliderA, const Vector3& positionA, const Quaternion& rotationA,
                                 const Collider* colliderB, const Vector3& positionB, const Quaternion& rotationB,
                                 Vector3& direction, float& distance) {
    // Cleared before any return, so that each path answering false leaves both at zero.
    direction = Vector3(0.0f);
    distance = 0.0f;
    if (!colliderA || !colliderB) {
        Debug::LogError("Physics.ComputePenetration: both colliders are needed; they count as apart.");
        return false;
    }
    const auto penetration =
        detail::Penetrate(colliderA->ShapeAt(positionA, rotationA), colliderB->ShapeAt(positionB, rotationB));
    if (!penetration) return false;
    direction = penetration->direction;
    distance = penetration->distance;
    return true;
}

void Physics::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
    // The matrix stores which layers do collide, hence the negation here and in
    // GetIgnoreLayerCollision. The world sets both directions, so the order of the layers doesn't
    // matter.
    if (ValidLayers(layer1, layer2, "Physics.IgnoreLayerCollision"))
        PhysicsWorld::Instance().SetLayersCollide(layer1, layer2, !ignore);
}

bool Physics::GetIgnoreLayerCollision(int layer1, int layer2) {
    // A bad layer number answers false, "not ignored", and the short circuit keeps it away from
    // the matrix.
    return ValidLayers(layer1, layer2, "Physics.GetIgnoreLayerCollision") &&
           !PhysicsWorld::Instance().LayersCollide(layer1, layer2);
}

Vector3 Physics::gravity() { return PhysicsWorld::Instance().gravity(); }
void Physics::SetGravity(const Vector3& gravity) { PhysicsWorld::Instance().SetGravity(gravity); }
bool Physics::queriesHitTriggers() { return PhysicsWorld::Instance().queriesHitTriggers(); }
void Physics::SetQueriesHitTriggers(bool hit) { PhysicsWorld::Instance().SetQueriesHitTriggers(hit); }

}  // namespace engine
