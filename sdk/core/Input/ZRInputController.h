#pragma once

#include "platform/engine/MathTypes.h"
#include "platform/engine/MonoBehaviour.h"

namespace ZRCore::Input {

// Per-finger pressed, went-down and went-up flags with stable finger indices.
class ZRInputController : public engine::MonoBehaviour {
public:
    [[nodiscard]] bool GetMouseButtonDown(int fingerIndex) const;
    [[nodiscard]] bool GetMouseButtonUp(int fingerIndex) const;
    [[nodiscard]] bool GetMouseButton(int fingerIndex) const;
    // Screen pixels, z = 0.
    [[nodiscard]] engine::Vector3 GetMousePosition(int fingerIndex) const;
};

}  // namespace ZRCore::Input
