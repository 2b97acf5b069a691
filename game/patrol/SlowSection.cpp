/*
 * Keeps one flag that follows the latest enter or exit of a collider tagged as the player; other
 * colliders and null leave it unchanged.
 */
#include "game/patrol/SlowSection.h"

#include <string>

#include "game/config/Tags.h"
#include "platform/engine/physics/Collider.h"

namespace {
bool IsPlayer(const engine::Collider* other) { return other && other->CompareTag(std::string(Tags::PLAYER)); }
}  // namespace

void SlowSection::OnTriggerEnter(engine::Collider* other) {
    if (IsPlayer(other)) m_containsPlayer = true;
}

void SlowSection::OnTriggerExit(engine::Collider* other) {
    if (IsPlayer(other)) m_containsPlayer = false;
}
