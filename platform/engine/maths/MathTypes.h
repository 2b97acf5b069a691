#pragma once
// The engine's vector and rotation types. glm supplies the maths; the engine's conventions
// (left-handed, y up, z forward, Euler angles in degrees applied Z, X, Y) are added on top by
// Mathf, VectorMath and QuaternionMath. GLM_FORCE_CTOR_INIT makes every default value zero
// (identity for quaternions), as the engine's value types are.

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Vector2Int = glm::ivec2;
using Vector3Int = glm::ivec3;
using Quaternion = glm::quat;
using Matrix4x4 = glm::mat4;

}  // namespace engine
