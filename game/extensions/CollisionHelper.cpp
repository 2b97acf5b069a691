/*
 * Tells whether an object, standing where it is now, overlaps others from a list. Each candidate
 * passes a cheap distance filter before the costlier collider lookup and penetration test, and the
 * first real overlap ends the search. Nothing is moved or changed.
 */
#include "game/extensions/CollisionHelper.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/maths/VectorMath.h"
#include "platform/engine/physics/Collider.h"
#include "platform/engine/physics/Physics.h"

bool CollisionHelper::DoesIntersectWithOtherSpawnedObjects(const engine::GameObject* target,
                                                           const std::vector<engine::GameObject*>& objectsToCheck,
                                                           float distance) {
    const engine::Collider* targetCollider = target ? target->GetComponent<engine::Collider>() : nullptr;
    if (!targetCollider) return true;
    const engine::Transform& targetPlace = *target->transform();
    for (const engine::GameObject* other : objectsToCheck) {
        // The target may itself be in the list; without this test it would be checked against its
        // own collider.
        if (!other || other == target) continue;
        const engine::Transform& otherPlace = *other->transform();
        // Comparing squares avoids a square root. The gap runs between the two positions, not the
        // collider surfaces, so distance has to cover the reach of both shapes. With distance 3,
        // an offset of (0, 3, 0) gives 9 >= 9 and is skipped; a distance of 0 skips every object.
        if (engine::VectorMath::SqrMagnitude(otherPlace.position() - targetPlace.position()) >= distance * distance)
            continue;
        const engine::Collider* otherCollider = other->GetComponent<engine::Collider>();
        if (!otherCollider) continue;
        // The penetration call fills these two in; only its yes or no answer is used here.
        engine::Vector3 direction(0.0f);
        float depth = 0.0f;
        if (engine::Physics::ComputePenetration(targetCollider, targetPlace.position(), targetPlace.rotation(),
                                                otherCollider, otherPlace.position(), otherPlace.rotation(), direction,
                                                depth))
            return true;
    }
    return false;
}
