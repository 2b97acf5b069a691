/*
 * Encloses a set of points or boxes in one axis-aligned box and moves a camera back until that box
 * fits its view. Both PositionCamera overloads fill an Enclosure that starts at origin and hand it
 * to Frame, which does the trigonometry. An empty list therefore still frames origin itself.
 */
#include "kit/Cameras/CameraUtils.h"

#include <algorithm>

#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Transform.h"
#include "platform/engine/maths/Mathf.h"

namespace ZRGameplay {

namespace {

using engine::Mathf;
using engine::Vector3;

// A box grown from a point to enclose points and other boxes.
class Enclosure {
public:
    explicit Enclosure(const Vector3& origin) noexcept : m_min(origin), m_max(origin) {}

    void Add(const Vector3& point) noexcept {
        m_min = glm::min(m_min, point);
        m_max = glm::max(m_max, point);
    }
    // The two opposite corners are enough, since min and max work on each axis separately.
    void Add(const engine::Bounds& box) noexcept {
        Add(box.min());
        Add(box.max());
    }
    [[nodiscard]] Vector3 Centre() const noexcept { return (m_min + m_max) * 0.5f; }
    [[nodiscard]] Vector3 Extents() const noexcept { return (m_max - m_min) * 0.5f; }

private:
    Vector3 m_min;
    Vector3 m_max;
};

// The distance is half size over the tangent of the half angle. With a 60 degree field of view,
// aspect 0.5, extents 3 by 5 and no padding, height needs 5 / tan(30°) = 8.7 and width 3 /
// tan(15°) = 11.2, so the camera backs off 11.2.
void Frame(engine::Camera& camera, const Enclosure& box, float paddingValue) {
    const float halfFieldOfView = camera.fieldOfView() * 0.5f * Mathf::Deg2Rad;
    const Vector3 extents = box.Extents();
    const float fitHeight = (extents.y + paddingValue) / Mathf::Tan(halfFieldOfView);
    const float fitWidth = (extents.x + paddingValue) / Mathf::Tan(halfFieldOfView * camera.aspect());
    engine::Transform* transform = camera.transform();
    transform->SetPosition(box.Centre() - std::max(fitHeight, fitWidth) * transform->forward());
}

}  // namespace

// A 1080 by 2400 screen gives 2.22 and passes; 1080 by 1920 gives 1.78 and does not.
bool CameraUtils::PlayingOnLargeDevice() noexcept {
    // Divided as floats: a whole-number division would truncate the aspect ratio before the comparison.
    return static_cast<float>(engine::Screen::height()) / static_cast<float>(engine::Screen::width()) > STANDARD_ASPECT;
}

void CameraUtils::PositionCamera(engine::Camera& camera, const std::vector<engine::GameObject*>& gameObjects,
                                 const engine::Vector3& origin, float paddingValue) {
    Enclosure box(origin);
    for (const engine::GameObject* object : gameObjects)
        if (object) box.Add(object->transform()->position());
    Frame(camera, box, paddingValue);
}

void CameraUtils::PositionCamera(engine::Camera& camera, const std::vector<engine::Bounds>& bounds,
                                 const engine::Vector3& origin, float paddingValue) {
    Enclosure box(origin);
    for (const engine::Bounds& each : bounds) box.Add(each);
    Frame(camera, box, paddingValue);
}

}  // namespace ZRGameplay
