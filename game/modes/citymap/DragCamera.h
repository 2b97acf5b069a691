#pragma once
// Drives the city map's orthographic virtual camera: one finger pans it (faster when zoomed out,
// with inertia after release), two fingers zoom it, and game code glides it to a point of the map.
// A glide suspends the player's input until it ends. It runs after the other per-frame updates.
// While enabled, the engine's multi-touch input is on. Main thread only.

#include <functional>

#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/engine/cameras/VirtualCamera.h"
#include "platform/engine/maths/AnimationCurve.h"
#include "platform/engine/maths/MathTypes.h"

class DragCamera : public engine::MonoBehaviour {
public:
    using Callback = std::function<void()>;

    static constexpr float CAMERA_LERP_TIME = 0.75f;

    // Scene settings.
    void SetCamera(engine::VirtualCamera* camera) noexcept { m_cam = camera; }
    void SetLerpCurve(engine::AnimationCurve curve) { m_lerpAnim = std::move(curve); }
    void SetOffset(const engine::Vector3& offset) noexcept { m_offset = offset; }
    void SetBounds(float minX, float maxX, float minZ, float maxZ) noexcept;

    // Glides to a point (its x and z, kept inside the bounds, plus the offset) at the camera's
    // height. While a glide runs, a call without override is ignored and its callback never runs;
    // one with override takes over, and its callback replaces the earlier one.
    void LerpToWorldPos(engine::Vector3 pos, Callback finished, bool overrideLerpInProg);
    // Has no effect.
    void SnapToWorldPos(engine::Vector3 /*pos*/) {}
    void EnableUserMovement(bool movementEnabled) noexcept { m_userMovementEnabled = movementEnabled; }
    [[nodiscard]] bool UserMovementEnabled() const noexcept { return m_userMovementEnabled; }
    [[nodiscard]] bool IsLerping() const noexcept { return m_lerpingToPosition; }

    void SetMinDragSpeed(engine::Vector2 speed) noexcept { m_minDragSpeed = speed; }
    void SetMaxDragSpeed(engine::Vector2 speed) noexcept { m_maxDragSpeed = speed; }
    void SetZoomSpeed(float zoomMultiplier) noexcept { m_zoomMultiplier = zoomMultiplier; }
    [[nodiscard]] engine::Vector2 MinDragSpeed() const noexcept { return m_minDragSpeed; }
    [[nodiscard]] engine::Vector2 MaxDragSpeed() const noexcept { return m_maxDragSpeed; }
    // The pan speed factors at an orthographic size: from the closest zoom's to the farthest's.
    [[nodiscard]] engine::Vector2 DragSpeedAt(float orthographicSize) const noexcept;

    [[nodiscard]] static bool IsPopUpOrScreenShowing() noexcept;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    // Answers whether the zoom took the frame.
    bool PinchStep();
    void PanStep();
    void Anchor(const engine::Vector3& pointer);
    void MoveBy(const engine::Vector3& velocity);
    [[nodiscard]] float OrthographicSize() const;
    void SetOrthographicSize(float size);
    [[nodiscard]] static float TouchDistance();
    engine::Routine Glide(engine::Vector3 from, engine::Vector3 to);

    engine::Vector2 m_minDragSpeed{500.0f, 500.0f};
    engine::Vector2 m_maxDragSpeed{1000.0f, 1000.0f};
    float m_minDistanceForDrag = 0.1f;
    engine::Ref<engine::VirtualCamera> m_cam;
    engine::Vector3 m_offset{-125.0f, 0.0f, -125.0f};
    float m_drag = 0.9f;
    engine::AnimationCurve m_lerpAnim = engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    bool m_clampMovement = true;
    float m_minX = -100.0f;
    float m_maxX = 100.0f;
    float m_minZ = -100.0f;
    float m_maxZ = 100.0f;
    float m_maxZoom = 20.0f;
    float m_minZoom = 3.0f;
    float m_zoomMultiplier = 10.0f;
    engine::Vector3 m_mouseStartPoint{0.0f};
    engine::Vector3 m_lastMousePos{0.0f};
    bool m_lerpingToPosition = false;
    Callback m_finishedLerpCallback;
    engine::Coroutine m_glide;
    engine::Vector3 m_velocity{0.0f};
    bool m_userMovementEnabled = true;
    bool m_hasMoved = false;
    bool m_mouseWasDown = false;
    bool m_zooming = false;
    float m_orthographicStart = 0.0f;
    float m_distanceStart = 0.0f;
};
