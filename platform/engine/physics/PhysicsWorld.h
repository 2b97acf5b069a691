#pragma once
// Every collider and body there is, the physics settings, and the physics step.
//
// Colliders and bodies join the world when they are made and leave it when they are freed;
// the first one to join hooks the step into the engine's fixed step. Each step:
//   1. bodies move: pending MovePosition/MoveRotation, then forces, gravity and velocity;
//   2. the colliders that take part are placed from their transforms;
//   3. pairs whose boxes overlap (swept along the axis they spread most on) are tested:
//      a trigger pair touches while the shapes overlap, a solid pair while they come within
//      the contact offset, and a dynamic body in a solid pair is pushed out of the overlap;
//   4. touches are compared with the last step's and the messages go out: trigger enter,
//      stay and exit, collision enter and exit, in the order of the colliders' instance ids.
// A collider that stops taking part (disabled, deactivated, destroyed) leaves its touches
// without an exit message, as the engine does.

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/engine/Event.h"
#include "platform/engine/maths/MathTypes.h"
#include "platform/engine/physics/Bounds.h"
#include "platform/engine/physics/ColliderTree.h"
#include "platform/engine/physics/LayerMask.h"
#include "platform/engine/physics/PhysicsMessages.h"
#include "platform/engine/physics/Shape.h"

namespace engine {
class Collider;
class Rigidbody;
}  // namespace engine

namespace engine::detail {

class PhysicsWorld {
public:
    // Solid colliders touch this far apart, so that a body at rest on another stays in contact.
    static constexpr float kContactOffset = 0.01f;

    // The one world; it outlives every collider, even those freed as the process exits.
    static PhysicsWorld& Instance();

    void Add(Collider& collider);
    void Remove(Collider& collider);
    void Add(Rigidbody& body);
    void Remove(Rigidbody& body);
    // In creation order.
    [[nodiscard]] const std::vector<Collider*>& colliders() const noexcept { return m_colliders; }
    // A collider's size, centre or other shape setting changed.
    void ShapeChanged() noexcept { ++m_shapeChanges; }
    // The broad phase of the scene queries, brought up to where every collider is now.
    [[nodiscard]] const ColliderTree& CurrentQueryTree();

    [[nodiscard]] const Vector3& gravity() const noexcept { return m_gravity; }
    void SetGravity(const Vector3& gravity) noexcept { m_gravity = gravity; }
    [[nodiscard]] bool queriesHitTriggers() const noexcept { return m_queriesHitTriggers; }
    void SetQueriesHitTriggers(bool hit) noexcept { m_queriesHitTriggers = hit; }
    // Layers are 0 to 31; callers check.
    [[nodiscard]] bool LayersCollide(int a, int b) const noexcept;
    void SetLayersCollide(int a, int b, bool collide) noexcept;

    void Step(float seconds);

private:
    // A collider as this step sees it.
    struct Part {
        Collider* collider;
        Rigidbody* body;     // null for a static collider
        const Shape* shape;  // the collider's own, kept by it until its transform moves
        Bounds reach;        // its bounds grown by the contact offset
        int layer;
        bool trigger;
        bool dynamic;  // has a body that is not kinematic
    };
    // Two colliders in contact, the one with the lower instance id first.
    struct Touch {
        Collider* first = nullptr;
        Collider* second = nullptr;
        int firstId = 0;
        int secondId = 0;
        bool trigger = false;
        // Solid touches only, as they were found: the contact as each side sees it and the
        // second body's velocity less the first's.
        Vector3 normal{0.0f};  // parts the first from the second
        float separation = 0.0f;
        Vector3 pointOnSecond{0.0f};  // nearest the first's centre
        Vector3 pointOnFirst{0.0f};   // nearest the second's centre
        Vector3 relativeVelocity{0.0f};
    };

    PhysicsWorld();
    void MoveBodies(float seconds);
    // Answers whether the same colliders take part as in the last step, in the same places.
    bool PlaceParts();
    // A part's reach by its corners, in the sweep's order: the sweep reads them in a row.
    struct SweepEntry {
        Box reach;
        std::size_t part;
    };

    // Orders the parts along the axis by the low side of their reach, then by their place.
    void SortSweep(int axis, bool sameParts);
    [[nodiscard]] SweepEntry EntryOf(std::size_t part) const noexcept;
    void FindTouches(bool sameParts);
    void TestPair(Part& a, Part& b);
    void Resolve(Part& first, Part& second, const Vector3& direction, float depth);
    void Replace(Rigidbody& body);
    void SendMessages();
    void Announce(const Touch& touch, ContactPhase phase);
    [[nodiscard]] static Vector3 StepVelocity(const Rigidbody* body) noexcept;

    std::vector<Collider*> m_colliders;
    std::vector<Rigidbody*> m_bodies;
    ColliderTree m_queryTree;
    std::uint64_t m_shapeChanges = 0;
    // Kept between steps so that a step allocates nothing once they have grown.
    std::vector<Part> m_parts;
    std::vector<SweepEntry> m_sweep;  // last step's order, the start of this one's
    int m_sweepAxis = -1;
    std::vector<Touch> m_touches;  // this step's, sorted by the pair's ids
    std::vector<Touch> m_previousTouches;
    Vector3 m_gravity{0.0f, -9.81f, 0.0f};
    bool m_queriesHitTriggers = true;
    std::array<std::uint32_t, LayerMask::kLayerCount> m_collidesWith;  // bit b of entry a: layers a and b meet
    ZRCore::Subscription m_stepHook;
};

}  // namespace engine::detail
