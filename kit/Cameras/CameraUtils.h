#pragma once
// Camera helpers for the screen's shape and for framing a set of objects.

#include <vector>

#include "platform/engine/maths/MathTypes.h"
#include "platform/engine/physics/Bounds.h"

namespace engine {
class Camera;
class GameObject;
}  // namespace engine

namespace ZRGameplay {

class CameraUtils {
public:
    // Height over width of the phone the game is laid out for.
    static constexpr float STANDARD_ASPECT = 1.8f;

    CameraUtils() = delete;

    // Whether the screen is taller, for its width, than the standard phone.
    [[nodiscard]] static bool PlayingOnLargeDevice() noexcept;

    // Places the camera, without turning it, back along its view direction from the centre of the
    // box around origin and the objects' world positions (or the boxes), at the farther of the
    // distances that fit the box's height and its width, each widened by paddingValue. The
    // horizontal half-angle is taken as the vertical one times the aspect. The box's depth does
    // not count. Null objects are left out.
    static void PositionCamera(engine::Camera& camera, const std::vector<engine::GameObject*>& gameObjects,
                               const engine::Vector3& origin, float paddingValue = 0.0f);
    static void PositionCamera(engine::Camera& camera, const std::vector<engine::Bounds>& bounds,
                               const engine::Vector3& origin, float paddingValue = 0.0f);
};

}  // namespace ZRGameplay
