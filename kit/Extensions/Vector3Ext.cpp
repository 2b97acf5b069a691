/*
 * Measures signed angles and near-equality of 3D vectors.
 */
#include "kit/Extensions/Vector3Ext.h"

#include "platform/engine/maths/Mathf.h"
#include "platform/engine/maths/VectorMath.h"

namespace ZRGameplay {
using engine::VectorMath;

float Vector3Ext::AngleSigned(const engine::Vector3& a, const engine::Vector3& b,
                              const engine::Vector3& normal) noexcept {
    // Both arguments carry the factor |a||b|, so the lengths cancel for a unit normal: x to y
    // about z is atan2(1, 0), 90 degrees.
    return engine::Mathf::Atan2(VectorMath::Dot(normal, VectorMath::Cross(a, b)), VectorMath::Dot(a, b)) *
           engine::Mathf::Rad2Deg;
}

bool Vector3Ext::Approximately(const engine::Vector3& a, const engine::Vector3& b) noexcept {
    return VectorMath::SqrMagnitude(a - b) < 1e-6f;
}

}  // namespace ZRGameplay
