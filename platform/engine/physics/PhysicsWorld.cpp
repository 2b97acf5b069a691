#include "platform/engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <tuple>

#include <glm/common.hpp>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/engine/physics/Collider.h"
#include "platform/engine/physics/Collision.h"
#include "platform/engine/physics/PhysicsMessages.h"
#include "platform/engine/physics/Rigidbody.h"
#include "platform/engine/physics/ShapePenetration.h"

namespace engine::detail {
namespace {

template <typename Touch>
[[nodiscard]] auto KeyOf(const Touch& touch) noexcept {
    return std::tie(touch.firstId, touch.secondId, touch.trigger);
}

// The box within which a collider can touch others: its bounds grown by the contact offset.
[[nodiscard]] Bounds ReachOf(const Collider& collider) {
    Bounds bounds = collider.worldBounds();
    bounds.extents += PhysicsWorld::kContactOffset;
    return bounds;
}

[[nodiscard]] Collision CollisionWith(Collider& other, const Vector3& relativeVelocity) {
    Collision collision;
    collision.collider = &other;
    collision.rigidbody = other.attachedRigidbody();
    collision.gameObject = collision.rigidbody ? collision.rigidbody->gameObject() : other.gameObject();
    collision.transform = collision.gameObject->transform();
    collision.relativeVelocity = relativeVelocity;
    return collision;
}

}  // namespace

PhysicsWorld& PhysicsWorld::Instance() {
    // Never freed: the engine's own world may free the last colliders after every other static
    // has gone, as the process exits.
    static PhysicsWorld* const world = new PhysicsWorld();
    return *world;
}

PhysicsWorld::PhysicsWorld() : m_stepHook(Engine::fixedStep().Subscribe([this] { Step(Time::fixedDeltaTime()); })) {
    m_collidesWith.fill(~0u);
}

void PhysicsWorld::Add(Collider& collider) {
    m_colliders.push_back(&collider);
    m_queryTree.Invalidate();
}

void PhysicsWorld::Remove(Collider& collider) {
    std::erase(m_colliders, &collider);
    m_queryTree.Invalidate();
    std::erase_if(m_touches, [&](const Touch& t) { return t.first == &collider || t.second == &collider; });
}

const ColliderTree& PhysicsWorld::CurrentQueryTree() {
    m_queryTree.Update(m_colliders, m_shapeChanges, GameObject::layerChanges());
    return m_queryTree;
}

void PhysicsWorld::Add(Rigidbody& body) { m_bodies.push_back(&body); }

void PhysicsWorld::Remove(Rigidbody& body) { std::erase(m_bodies, &body); }

bool PhysicsWorld::LayersCollide(int a, int b) const noexcept {
    return (m_collidesWith[static_cast<std::size_t>(a)] >> b & 1u) != 0;
}

void PhysicsWorld::SetLayersCollide(int a, int b, bool collide) noexcept {
    for (const auto& [from, to] : {std::pair{a, b}, std::pair{b, a}}) {
        std::uint32_t& mask = m_collidesWith[static_cast<std::size_t>(from)];
        mask = collide ? mask | 1u << to : mask & ~(1u << to);
    }
}

void PhysicsWorld::Step(float seconds) {
    if (seconds <= 0.0f) return;
    MoveBodies(seconds);
    const bool sameParts = PlaceParts();
    std::swap(m_previousTouches, m_touches);
    m_touches.clear();
    FindTouches(sameParts);
    std::sort(m_touches.begin(), m_touches.end(), [](const Touch& a, const Touch& b) { return KeyOf(a) < KeyOf(b); });
    SendMessages();
    m_previousTouches.clear();
}

Vector3 PhysicsWorld::StepVelocity(const Rigidbody* body) noexcept {
    return body ? body->m_stepVelocity : Vector3(0.0f);
}

void PhysicsWorld::MoveBodies(float seconds) {
    for (Rigidbody* body : m_bodies)
        if (body->IsAlive() && body->gameObject()->activeInHierarchy()) body->Advance(seconds, m_gravity);
}

bool PhysicsWorld::PlaceParts() {
    std::size_t count = 0;
    bool same = true;
    for (Collider* collider : m_colliders) {
        if (!collider->isActiveAndEnabled()) continue;
        Rigidbody* body = collider->attachedRigidbody();
        const Part part{collider,
                        body,
                        &collider->worldShape(),
                        ReachOf(*collider),
                        collider->gameObject()->layer(),
                        collider->isTrigger(),
                        body && !body->isKinematic()};
        if (count < m_parts.size()) {
            same = same && m_parts[count].collider == collider;
            m_parts[count] = part;
        } else {
            same = false;
            m_parts.push_back(part);
        }
        ++count;
    }
    same = same && count == m_parts.size();
    m_parts.erase(m_parts.begin() + static_cast<std::ptrdiff_t>(count), m_parts.end());
    return same;
}

// Sweep and prune along the axis the colliders spread most on: a road of cars spreads along z.
void PhysicsWorld::FindTouches(bool sameParts) {
    if (m_parts.size() < 2) return;
    Vector3 low = m_parts.front().reach.center;
    Vector3 high = low;
    for (const Part& part : m_parts) {
        low = glm::min(low, part.reach.center);
        high = glm::max(high, part.reach.center);
    }
    const Vector3 spread = high - low;
    const int axis = spread.x >= spread.y && spread.x >= spread.z ? 0 : (spread.y >= spread.z ? 1 : 2);
    SortSweep(axis, sameParts);
    // Read afresh at each pair: a pair's push-out moves the parts of its bodies (Replace).
    for (std::size_t i = 0; i < m_sweep.size(); ++i) {
        const SweepEntry& a = m_sweep[i];
        for (std::size_t j = i + 1; j < m_sweep.size(); ++j) {
            const SweepEntry& b = m_sweep[j];
            if (b.reach.low[axis] > a.reach.high[axis]) break;
            if (a.reach.Overlaps(b.reach)) TestPair(m_parts[a.part], m_parts[b.part]);
        }
    }
}

PhysicsWorld::SweepEntry PhysicsWorld::EntryOf(std::size_t part) const noexcept {
    const Bounds& reach = m_parts[part].reach;
    return {{reach.min(), reach.max()}, part};
}

// Between two steps the parts move little, so last step's order is nearly sorted and an insertion
// sort finishes it in about one pass; a full sort when it is far off. Ties go by place, so the
// order is the same whichever way it was reached.
void PhysicsWorld::SortSweep(int axis, bool sameParts) {
    const auto before = [axis](const SweepEntry& a, const SweepEntry& b) {
        const float lowA = a.reach.low[axis];
        const float lowB = b.reach.low[axis];
        return lowA < lowB || (lowA == lowB && a.part < b.part);
    };
    if (!sameParts || axis != m_sweepAxis || m_sweep.size() != m_parts.size()) {
        m_sweepAxis = axis;
        m_sweep.clear();
        for (std::size_t part = 0; part < m_parts.size(); ++part) m_sweep.push_back(EntryOf(part));
        std::sort(m_sweep.begin(), m_sweep.end(), before);
        return;
    }
    for (SweepEntry& entry : m_sweep) entry = EntryOf(entry.part);
    // Shifts allowed before the insertion sort gives way to a full sort.
    std::size_t budget = 4 * m_sweep.size();
    for (std::size_t i = 1; i < m_sweep.size(); ++i) {
        const SweepEntry moving = m_sweep[i];
        std::size_t j = i;
        for (; j > 0 && before(moving, m_sweep[j - 1]); --j) {
            m_sweep[j] = m_sweep[j - 1];
            if (budget-- == 0) {
                m_sweep[j - 1] = moving;
                std::sort(m_sweep.begin(), m_sweep.end(), before);
                return;
            }
        }
        m_sweep[j] = moving;
    }
}

void PhysicsWorld::TestPair(Part& a, Part& b) {
    if (!a.body && !b.body) return;
    if (a.body == b.body) return;
    if (!LayersCollide(a.layer, b.layer)) return;
    const bool trigger = a.trigger || b.trigger;
    if (!trigger && !a.dynamic && !b.dynamic) return;

    const bool inOrder = a.collider->GetInstanceID() < b.collider->GetInstanceID();
    Part& first = inOrder ? a : b;
    Part& second = inOrder ? b : a;
    Touch touch{.first = first.collider,
                .second = second.collider,
                .firstId = first.collider->GetInstanceID(),
                .secondId = second.collider->GetInstanceID(),
                .trigger = trigger};
    if (trigger) {
        if (!Penetrate(*first.shape, *second.shape)) return;
    } else {
        const auto reach = Penetrate(Grown(*first.shape, kContactOffset), *second.shape);
        if (!reach) return;
        touch.normal = reach->direction;
        touch.separation = kContactOffset - reach->distance;
        touch.pointOnSecond = ClosestPoint(*second.shape, first.reach.center);
        touch.pointOnFirst = ClosestPoint(*first.shape, second.reach.center);
        touch.relativeVelocity = StepVelocity(second.body) - StepVelocity(first.body);
        if (touch.separation < 0.0f) Resolve(first, second, touch.normal, -touch.separation);
    }
    m_touches.push_back(touch);
}

// Dynamic bodies share the push-out in proportion to their inverse masses; kinematic bodies
// and static colliders do not move.
void PhysicsWorld::Resolve(Part& first, Part& second, const Vector3& direction, float depth) {
    const float firstShare = first.dynamic ? 1.0f / first.body->mass() : 0.0f;
    const float secondShare = second.dynamic ? 1.0f / second.body->mass() : 0.0f;
    const float total = firstShare + secondShare;
    if (first.dynamic) {
        first.body->PushOut(direction * (depth * firstShare / total), direction);
        Replace(*first.body);
    }
    if (second.dynamic) {
        second.body->PushOut(-direction * (depth * secondShare / total), -direction);
        Replace(*second.body);
    }
}

// A body that was pushed takes its colliders along for the rest of the step.
void PhysicsWorld::Replace(Rigidbody& body) {
    for (SweepEntry& entry : m_sweep) {
        Part& part = m_parts[entry.part];
        if (part.body != &body) continue;
        part.shape = &part.collider->worldShape();
        part.reach = ReachOf(*part.collider);
        entry = EntryOf(entry.part);
    }
}

// Merges this step's touches with the last step's, both sorted by key.
void PhysicsWorld::SendMessages() {
    auto now = m_touches.begin();
    auto before = m_previousTouches.begin();
    while (now != m_touches.end() || before != m_previousTouches.end()) {
        if (before == m_previousTouches.end() || (now != m_touches.end() && KeyOf(*now) < KeyOf(*before))) {
            Announce(*now++, ContactPhase::Enter);
        } else if (now == m_touches.end() || KeyOf(*before) < KeyOf(*now)) {
            Announce(*before++, ContactPhase::Exit);
        } else {
            ++before;
            Announce(*now++, ContactPhase::Stay);
        }
    }
}

// Handlers may destroy or disable colliders: those stay in memory until the end of the frame,
// and hear nothing more.
void PhysicsWorld::Announce(const Touch& touch, ContactPhase phase) {
    Collider& first = *touch.first;
    Collider& second = *touch.second;
    const auto bothAlive = [&] { return first.IsAlive() && second.IsAlive(); };
    if (!bothAlive()) return;
    // As the engine does, a collider that stopped taking part leaves its touches unannounced.
    if (phase == ContactPhase::Exit && (!first.isActiveAndEnabled() || !second.isActiveAndEnabled())) return;
    if (touch.trigger) {
        PhysicsMessages::SendTrigger(phase, first, second);
        if (bothAlive()) PhysicsMessages::SendTrigger(phase, second, first);
        return;
    }
    if (phase == ContactPhase::Stay) return;
    Collision toFirst = CollisionWith(second, touch.relativeVelocity);
    Collision toSecond = CollisionWith(first, -touch.relativeVelocity);
    if (phase == ContactPhase::Enter) {
        toFirst.contacts.push_back({touch.pointOnSecond, touch.normal, &first, &second, touch.separation});
        toSecond.contacts.push_back({touch.pointOnFirst, -touch.normal, &second, &first, touch.separation});
    }
    const auto send =
        phase == ContactPhase::Enter ? &PhysicsMessages::SendCollisionEnter : &PhysicsMessages::SendCollisionExit;
    send(first, toFirst);
    if (bothAlive()) send(second, toSecond);
}

}  // namespace engine::detail
