/*
 * Turns touches into camera moves in LateUpdate, where PinchStep goes first and PanStep follows
 * unless the pinch has just ended. Both work from anchors: the pinch from the size and finger
 * distance at its start, the pan from the press point and the last pointer position.
 * LerpToWorldPos sets m_lerpingToPosition, which keeps LateUpdate out until Glide clears it and
 * runs the callback.
 */
#include "game/modes/citymap/DragCamera.h"

#include <algorithm>
#include <utility>

#include "game/extensions/InputExtension.h"
#include "platform/engine/Input.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/engine/maths/QuaternionMath.h"
#include "sdk/core/UI/PopUpBase.h"
#include "sdk/services/GameCore/CoroutineUtils.h"

namespace {

// A touch's position with x divided by the screen width and y by its height.
engine::Vector2 UnscaledInputPosition(int index) {
    const engine::Vector2 position = engine::Input::GetTouch(index).position;
    return {position.x / static_cast<float>(engine::Screen::width()),
            position.y / static_cast<float>(engine::Screen::height())};
}

}  // namespace

void DragCamera::SetBounds(float minX, float maxX, float minZ, float maxZ) noexcept {
    m_minX = minX;
    m_maxX = maxX;
    m_minZ = minZ;
    m_maxZ = maxZ;
}

void DragCamera::OnEnable() { engine::Input::SetMultiTouchEnabled(true); }

void DragCamera::OnDisable() { engine::Input::SetMultiTouchEnabled(false); }

bool DragCamera::IsPopUpOrScreenShowing() noexcept { return ZRCore::UI::PopUpBase::IsTherePopupActive(); }

engine::Vector2 DragCamera::DragSpeedAt(float orthographicSize) const noexcept {
    const float range = m_maxZoom - m_minZoom;
    // Sizes outside the zoom range take the speed of the nearer end. With the defaults, size 11.5
    // gives (11.5 - 3) / 17 = 0.5 and so a speed of 750. An empty range would divide by zero and
    // takes the minimum speed instead.
    const float z = range == 0.0f ? 0.0f : std::clamp((orthographicSize - m_minZoom) / range, 0.0f, 1.0f);
    return m_minDragSpeed + z * (m_maxDragSpeed - m_minDragSpeed);
}

void DragCamera::LateUpdate() {
    if (!m_userMovementEnabled || m_lerpingToPosition || !m_cam) return;
    if (PinchStep()) return;
    PanStep();
}

// During a pinch the size is worked out from the start values, so errors do not add up over the
// frames. Spreading the fingers from 0.2 to 0.5 at size 10 gives 10 - 0.3 * 10 = 7, a closer view.
// The answer is still false then; PanStep stops itself on m_zooming.
bool DragCamera::PinchStep() {
    const int touches = engine::Input::touchCount();
    if (touches >= 2 && !m_zooming) {
        m_zooming = true;
        m_orthographicStart = OrthographicSize();
        m_distanceStart = TouchDistance();
    }
    if (touches < 2 && m_zooming) {
        m_zooming = false;
        // The finger left on the glass takes the drag over where it is, so the map does not jump.
        if (engine::Input::GetMouseButton(0)) Anchor(InputExtension::unescaledMousePosition());
        return true;
    }
    if (m_zooming)
        SetOrthographicSize(std::clamp(m_orthographicStart - (TouchDistance() - m_distanceStart) * m_zoomMultiplier,
                                       m_minZoom, m_maxZoom));
    return false;
}

void DragCamera::PanStep() {
    if (IsPopUpOrScreenShowing() || m_zooming) return;
    const engine::Vector3 pointer = InputExtension::unescaledMousePosition();
    if (engine::Input::GetMouseButtonDown(0)) Anchor(pointer);
    if (engine::Input::GetMouseButtonUp(0)) m_mouseWasDown = false;
    if (engine::Input::GetMouseButton(0)) {
        // A press can go unseen while a pop-up shows or a glide runs; the pan then starts where
        // the pointer is now.
        if (!m_mouseWasDown) Anchor(pointer);
        if (glm::distance(pointer, m_mouseStartPoint) > m_minDistanceForDrag) {
            m_hasMoved = true;
            const engine::Vector2 speed = DragSpeedAt(OrthographicSize());
            const engine::Vector3 d = pointer - m_lastMousePos;
            // Built from the yaw alone, so that a camera tilted down still pans level instead of
            // losing height.
            const engine::Vector3 yawForward =
                engine::QuaternionMath::Euler(0.0f, transform()->localEulerAngles().y, 0.0f) *
                engine::Vector3(0.0f, 0.0f, 1.0f);
            // The camera moves against the pointer, so the map follows the finger.
            m_velocity = speed.x * -d.x * transform()->right() + speed.y * -d.y * yawForward;
            MoveBy(m_velocity);
        }
        // Kept current below the drag threshold too, so that the first move covers one frame's
        // step and not the whole way from the press.
        m_lastMousePos = pointer;
    } else if (m_hasMoved) {
        // The decay is per frame: 0.9 leaves about 35% of the speed after ten frames.
        m_velocity *= m_drag;
        MoveBy(m_velocity);
    }
}

void DragCamera::Anchor(const engine::Vector3& pointer) {
    m_mouseStartPoint = pointer;
    m_lastMousePos = pointer;
    m_mouseWasDown = true;
}

void DragCamera::MoveBy(const engine::Vector3& velocity) {
    engine::Transform* camera = m_cam->transform();
    engine::Vector3 position = camera->position() + velocity * engine::Time::deltaTime();
    if (m_clampMovement) {
        position.x = std::clamp(position.x, m_minX, m_maxX);
        position.z = std::clamp(position.z, m_minZ, m_maxZ);
    }
    camera->SetPosition(position);
}

float DragCamera::OrthographicSize() const { return m_cam->lens().orthographicSize; }

void DragCamera::SetOrthographicSize(float size) {
    // The lens is read, changed and written back whole, which keeps its other settings.
    engine::LensSettings lens = m_cam->lens();
    lens.orthographicSize = size;
    m_cam->SetLens(lens);
}

float DragCamera::TouchDistance() { return glm::distance(UnscaledInputPosition(0), UnscaledInputPosition(1)); }

void DragCamera::LerpToWorldPos(engine::Vector3 pos, Callback finished, bool overrideLerpInProg) {
    if (m_lerpingToPosition && !overrideLerpInProg) return;
    if (!m_cam) return;
    // The glide taken over stops, so that only the newest one moves the camera and ends.
    if (m_lerpingToPosition) StopCoroutine(m_glide);
    m_lerpingToPosition = true;
    if (m_clampMovement) {
        // The bounds hold the target, not the camera: with the defaults, x = 150 becomes 100 and
        // the camera ends at 100 - 125 = -25.
        pos.x = std::clamp(pos.x, m_minX, m_maxX);
        pos.z = std::clamp(pos.z, m_minZ, m_maxZ);
    }
    const engine::Vector3 from = m_cam->transform()->position();
    m_finishedLerpCallback = std::move(finished);
    m_glide = StartCoroutine(Glide(from, {pos.x + m_offset.x, from.y, pos.z + m_offset.z}));
}

engine::Routine DragCamera::Glide(engine::Vector3 from, engine::Vector3 to) {
    // A named local: GCC 12 copies a temporary of a co_await expression bit by bit and frees both.
    const ZRGameCore::CoroutineUtils::VectorCallback place = [camera = m_cam](engine::Vector3 value) {
        if (camera) camera->transform()->SetPosition(value);
    };
    co_await ZRGameCore::CoroutineUtils::LerpVector(from, to, CAMERA_LERP_TIME, place, &m_lerpAnim);
    // Cleared before the callback, which may then start a glide of its own without override.
    m_lerpingToPosition = false;
    // The member is emptied before the call, so that a callback stored by a glide started inside
    // it is kept.
    if (Callback finished = std::exchange(m_finishedLerpCallback, {})) finished();
}
