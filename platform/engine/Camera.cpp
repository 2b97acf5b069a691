#include "platform/engine/Camera.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Transform.h"
#include "platform/engine/maths/Mathf.h"

namespace engine {

Camera* Camera::main() {
    for (Camera* camera : FindObjectsOfType<Camera>())
        if (camera->enabled() && camera->CompareTag("MainCamera")) return camera;
    return nullptr;
}

std::vector<Camera*> Camera::allCameras() {
    std::vector<Camera*> cameras = FindObjectsOfType<Camera>();
    std::erase_if(cameras, [](const Camera* camera) { return !camera->enabled(); });
    return cameras;
}

void Camera::SetFieldOfView(float degrees) {
    if (!(degrees > 0.0f && degrees < 180.0f)) {
        Debug::LogError("The camera of '" + name() + "' refused a field of view of " + std::to_string(degrees) +
                        " degrees: it must lie between 0 and 180.");
        return;
    }
    m_fieldOfView = degrees;
}

void Camera::SetRect(const Rect& rect) {
    const float left = std::clamp(rect.xMin(), 0.0f, 1.0f);
    const float bottom = std::clamp(rect.yMin(), 0.0f, 1.0f);
    const float right = std::clamp(rect.xMax(), 0.0f, 1.0f);
    const float top = std::clamp(rect.yMax(), 0.0f, 1.0f);
    if (!(right > left && top > bottom)) {
        Debug::LogError("The camera of '" + name() + "' refused a viewport rectangle of width " +
                        std::to_string(rect.width) + " and height " + std::to_string(rect.height) + " at (" +
                        std::to_string(rect.x) + ", " + std::to_string(rect.y) + "): none of it lies on the screen.");
        return;
    }
    m_rect = {left, bottom, right - left, top - bottom};
}

float Camera::aspect() const noexcept {
    return m_aspect > 0.0f ? m_aspect : static_cast<float>(pixelWidth()) / static_cast<float>(pixelHeight());
}

void Camera::SetAspect(float aspect) {
    if (!(aspect > 0.0f)) {
        Debug::LogError("The camera of '" + name() + "' refused an aspect of " + std::to_string(aspect) +
                        ": it must be above zero.");
        return;
    }
    m_aspect = aspect;
}

// At least a pixel, so that the projections stay finite on the smallest screens.
int Camera::pixelWidth() const noexcept {
    return std::max(1, static_cast<int>(std::lround(m_rect.width * static_cast<float>(Screen::width()))));
}
int Camera::pixelHeight() const noexcept {
    return std::max(1, static_cast<int>(std::lround(m_rect.height * static_cast<float>(Screen::height()))));
}

Vector2 Camera::PixelOrigin() const noexcept {
    return {m_rect.x * static_cast<float>(Screen::width()), m_rect.y * static_cast<float>(Screen::height())};
}

Vector2 Camera::HalfViewAt(float depth) const noexcept {
    const float halfHeight =
        m_orthographic ? m_orthographicSize : depth * std::tan(m_fieldOfView * 0.5f * Mathf::Deg2Rad);
    return {halfHeight * aspect(), halfHeight};
}

Vector3 Camera::WorldToViewportPoint(const Vector3& position) const {
    const Transform& view = *transform();
    const Vector3 local = glm::inverse(view.rotation()) * (position - view.position());
    const Vector2 half = HalfViewAt(local.z);
    return {0.5f + 0.5f * local.x / half.x, 0.5f + 0.5f * local.y / half.y, local.z};
}

Vector3 Camera::ViewportToWorldPoint(const Vector3& position) const {
    const Transform& view = *transform();
    const Vector2 half = HalfViewAt(position.z);
    const Vector3 local((position.x - 0.5f) * 2.0f * half.x, (position.y - 0.5f) * 2.0f * half.y, position.z);
    return view.position() + view.rotation() * local;
}

Vector3 Camera::WorldToScreenPoint(const Vector3& position) const {
    return ViewportToScreenPoint(WorldToViewportPoint(position));
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& position) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(position));
}

Vector3 Camera::ScreenToViewportPoint(const Vector3& position) const noexcept {
    const Vector2 origin = PixelOrigin();
    return {(position.x - origin.x) / static_cast<float>(pixelWidth()),
            (position.y - origin.y) / static_cast<float>(pixelHeight()), position.z};
}

Vector3 Camera::ViewportToScreenPoint(const Vector3& position) const noexcept {
    const Vector2 origin = PixelOrigin();
    return {origin.x + position.x * static_cast<float>(pixelWidth()),
            origin.y + position.y * static_cast<float>(pixelHeight()), position.z};
}

// The pixel's line through the view, from its point at depth 0 to its point at depth 1: through
// the camera's position when in perspective, along the view axis when orthographic.
Ray Camera::ScreenPointToRay(const Vector3& position) const {
    const Vector3 viewport = ScreenToViewportPoint(position);
    const Vector3 direction =
        ViewportToWorldPoint({viewport.x, viewport.y, 1.0f}) - ViewportToWorldPoint({viewport.x, viewport.y, 0.0f});
    return {ViewportToWorldPoint({viewport.x, viewport.y, m_nearClipPlane}), direction};
}

}  // namespace engine
