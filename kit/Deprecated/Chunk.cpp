/*
 * Turns the stored end point and direction by the object's rotation alone, so its position and
 * scale do not enter either result.
 */
#include "kit/Deprecated/Chunk.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"

namespace ZRGameplayDeprecated {

engine::Vector3 Chunk::EndPoint() const { return transform()->rotation() * m_endPoint; }

engine::Vector3 Chunk::EndPointForward() const { return transform()->rotation() * m_endPointForward; }

void Chunk::HandleCleanChunks() { engine::Object::Destroy(gameObject()); }

}  // namespace ZRGameplayDeprecated
