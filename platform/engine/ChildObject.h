#pragma once
// Builds a hierarchy in code, as the scene and template builders do: a new active object under a
// parent, at a local position.

#include <string>

#include "platform/engine/maths/MathTypes.h"

namespace engine {

class GameObject;

GameObject* CreateChild(GameObject& parent, std::string name, const Vector3& localPosition = Vector3(0.0f));

}  // namespace engine
