/*
 * Caches the entry's box collider size on Awake; without a collider the size stays zero.
 */
#include "game/modes/licence/PassportItemComponent.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/physics/BoxCollider.h"

void PassportItemComponent::Awake() {
    m_boxCollider = GetComponent<engine::BoxCollider>();
    if (const engine::BoxCollider* collider = m_boxCollider.Get()) m_colliderSize = collider->size();
}
