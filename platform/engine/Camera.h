#pragma once
// A camera, for the maths between the world, the viewport and the screen; nothing is drawn.
//
// The camera looks down its transform's +z with its +y up (left-handed) and draws into its
// viewport rectangle, the whole screen by default. Viewport points run from (0, 0) at the
// bottom left to (1, 1) at the top right of that rectangle; screen points are pixels of the
// whole screen, y up. The z of a viewport or screen point is its depth: the distance in world
// units in front of the camera along its view axis. A perspective camera has no projection for
// a point at depth 0 (its viewport x and y are not finite). The transform's scale is ignored.

#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/maths/MathTypes.h"
#include "platform/engine/maths/Rect.h"
#include "platform/engine/physics/Ray.h"

namespace engine {

class Camera final : public Behaviour {
public:
    Camera() = default;

    // The first enabled camera on an active object tagged "MainCamera", in creation order.
    [[nodiscard]] static Camera* main();
    // The enabled cameras on active objects, in creation order.
    [[nodiscard]] static std::vector<Camera*> allCameras();

    // The vertical field of view of a perspective camera, in degrees; values outside (0, 180)
    // are logged and refused.
    [[nodiscard]] float fieldOfView() const noexcept { return m_fieldOfView; }
    void SetFieldOfView(float degrees);
    [[nodiscard]] bool orthographic() const noexcept { return m_orthographic; }
    void SetOrthographic(bool orthographic) noexcept { m_orthographic = orthographic; }
    // Half the height of an orthographic camera's view, in world units.
    [[nodiscard]] float orthographicSize() const noexcept { return m_orthographicSize; }
    void SetOrthographicSize(float size) noexcept { m_orthographicSize = size; }
    [[nodiscard]] float nearClipPlane() const noexcept { return m_nearClipPlane; }
    void SetNearClipPlane(float distance) noexcept { m_nearClipPlane = distance; }
    [[nodiscard]] float farClipPlane() const noexcept { return m_farClipPlane; }
    void SetFarClipPlane(float distance) noexcept { m_farClipPlane = distance; }
    // The part of the screen drawn into, in screen fractions from the bottom left: (0, 0, 1, 1)
    // by default. The part of a rectangle that lies off the screen is cut away; one with
    // nothing left on the screen is logged and refused.
    [[nodiscard]] const Rect& rect() const noexcept { return m_rect; }
    void SetRect(const Rect& rect);
    // Width over height: the viewport rectangle's in pixels, unless set; ResetAspect returns to
    // the rectangle's. A value that is not above zero is logged and refused.
    [[nodiscard]] float aspect() const noexcept;
    void SetAspect(float aspect);
    void ResetAspect() noexcept { m_aspect = 0.0f; }
    // Cameras of a greater depth draw later, over those of a lesser one.
    [[nodiscard]] float depth() const noexcept { return m_depth; }
    void SetDepth(float depth) noexcept { m_depth = depth; }
    // The layers the camera sees (bit n: layer n); all of them by default.
    [[nodiscard]] int cullingMask() const noexcept { return m_cullingMask; }
    void SetCullingMask(int mask) noexcept { m_cullingMask = mask; }
    // The viewport rectangle's size in pixels.
    [[nodiscard]] int pixelWidth() const noexcept;
    [[nodiscard]] int pixelHeight() const noexcept;

    [[nodiscard]] Vector3 WorldToViewportPoint(const Vector3& position) const;
    [[nodiscard]] Vector3 ViewportToWorldPoint(const Vector3& position) const;
    [[nodiscard]] Vector3 WorldToScreenPoint(const Vector3& position) const;
    [[nodiscard]] Vector3 ScreenToWorldPoint(const Vector3& position) const;
    [[nodiscard]] Vector3 ScreenToViewportPoint(const Vector3& position) const noexcept;
    [[nodiscard]] Vector3 ViewportToScreenPoint(const Vector3& position) const noexcept;
    // The ray from the near clip plane through that pixel (its z is not read): away from the
    // camera's position for a perspective camera, along the view axis for an orthographic one.
    [[nodiscard]] Ray ScreenPointToRay(const Vector3& position) const;

private:
    // The viewport rectangle's bottom left corner in screen pixels.
    [[nodiscard]] Vector2 PixelOrigin() const noexcept;
    // Half the width and height of the view at that depth.
    [[nodiscard]] Vector2 HalfViewAt(float depth) const noexcept;

    float m_fieldOfView = 60.0f;
    bool m_orthographic = false;
    float m_orthographicSize = 5.0f;
    float m_nearClipPlane = 0.3f;
    float m_farClipPlane = 1000.0f;
    Rect m_rect{0.0f, 0.0f, 1.0f, 1.0f};
    float m_aspect = 0.0f;  // 0: the viewport rectangle's
    float m_depth = 0.0f;
    int m_cullingMask = ~0;
};

}  // namespace engine
