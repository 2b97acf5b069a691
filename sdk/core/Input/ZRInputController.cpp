#include "sdk/core/Input/ZRInputController.h"

namespace ZRCore::Input {

bool ZRInputController::GetMouseButtonDown(int /*fingerIndex*/) const { return false; }

bool ZRInputController::GetMouseButtonUp(int /*fingerIndex*/) const { return false; }

bool ZRInputController::GetMouseButton(int /*fingerIndex*/) const { return false; }

engine::Vector3 ZRInputController::GetMousePosition(int /*fingerIndex*/) const { return {}; }

}  // namespace ZRCore::Input
