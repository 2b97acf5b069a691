/*
 * Tracks world objects against the camera's viewport and drives one canvas indicator for each
 * record. AddTarget instantiates the indicator under this component's transform and stores a
 * record; from then on LateUpdate passes each record through Place, which decides whether it
 * shows, then where it sits, how it turns and how large it is. The record's flags carry state
 * between frames: which callbacks have been reported, whether a projected point is cached and
 * whether the next move jumps. Awake has to run first, since it puts the default template in the
 * list and computes the move speed.
 */
#include "game/indicators/OnScreenIndicators.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/engine/maths/Mathf.h"
#include "platform/engine/maths/QuaternionMath.h"
#include "platform/engine/maths/VectorMath.h"
#include "platform/engine/ui/RectTransform.h"
#include "sdk/base/Debugging/Debugger.h"

using engine::Vector2;
using engine::Vector3;
using ZRCore::Debugging::Debugger;

namespace {

engine::Ref<OnScreenIndicators>& InstanceSlot() {
    static engine::Ref<OnScreenIndicators> s_instance;
    return s_instance;
}

// The borders count as on screen: a viewport x of exactly 0 or 1 is inside, 1.01 is outside.
[[nodiscard]] bool IsOffScreen(const Vector3& viewport) noexcept {
    return viewport.x < 0.0f || viewport.x > 1.0f || viewport.y < 0.0f || viewport.y > 1.0f;
}

[[nodiscard]] Vector2 ScreenSize() noexcept {
    return {static_cast<float>(engine::Screen::width()), static_cast<float>(engine::Screen::height())};
}

// The flag is set even when there is no callback, because ReportExit relies on it to know that the
// target has been seen.
void ReportEnter(OnScreenIndicators::OnScreenIndicatorTargetData& data,
                 std::vector<OnScreenIndicators::Callback>& due) {
    if (data.onScreenNotified) return;
    data.onScreenNotified = true;
    if (data.EnterScreenCallback) due.push_back(data.EnterScreenCallback);
}

// Leaving counts only after the entry has been reported, once.
void ReportExit(OnScreenIndicators::OnScreenIndicatorTargetData& data, std::vector<OnScreenIndicators::Callback>& due) {
    if (!data.onScreenNotified || data.outOfScreenNotified) return;
    data.outOfScreenNotified = true;
    if (data.ExitScreenCallback) due.push_back(data.ExitScreenCallback);
}

}  // namespace

OnScreenIndicators* OnScreenIndicators::Instance() noexcept { return InstanceSlot().Get(); }

void OnScreenIndicators::Awake() {
    InstanceSlot() = this;
    // Inserted at the front, so the default stays template 0 even if others were registered
    // earlier.
    m_indicators.insert(m_indicators.begin(), m_indicatorModel);
    const Vector2 screen = ScreenSize();
    // The speed grows with the screen diagonal: 1920 by 1080 gives about 2203 * 0.005, or 11
    // units. It is computed once here and does not follow a later change of resolution.
    m_moveSpeedScaled = std::sqrt(screen.x * screen.x + screen.y * screen.y) * MOVE_SPEED;
    if (!m_targetCamera) m_targetCamera = engine::Camera::main();
}

void OnScreenIndicators::RegisterIndicatorObject(engine::TemplateRef indicatorTemplate) {
    m_indicators.push_back(std::move(indicatorTemplate));
}

int OnScreenIndicators::AddTarget(engine::GameObject* target, const engine::TemplateRef& indicatorPrefab,
                                  bool forceShowOnScreen, Callback enterScreenCallback, Callback exitScreenCallback) {
    auto found = std::find(m_indicators.begin(), m_indicators.end(), indicatorPrefab);
    if (found == m_indicators.end()) {
        RegisterIndicatorObject(indicatorPrefab);
        // push_back may have moved the list's storage, so the iterator is taken afresh before the
        // index is derived from it.
        found = std::prev(m_indicators.end());
    }
    return AddTarget(target, forceShowOnScreen, static_cast<int>(found - m_indicators.begin()),
                     std::move(enterScreenCallback), std::move(exitScreenCallback));
}

int OnScreenIndicators::AddTarget(engine::GameObject* target, bool forceShowOnScreen, int indicatorModelIndex,
                                  Callback enterScreenCallback, Callback exitScreenCallback) {
    if (!target || indicatorModelIndex < 0) {
        Debugger::Error("OnScreenIndicators.AddTarget needs a target and an indicator index of 0 or more");
        return -1;
    }
    const bool known =
        std::any_of(m_targetData.begin(), m_targetData.end(),
                    [target](const OnScreenIndicatorTargetData& data) { return data.target.Get() == target; });
    if (known) Debugger::Warning("Trying to add a target that already exists, gameobject: " + target->name());

    const std::size_t templateIndex = static_cast<std::size_t>(indicatorModelIndex) < m_indicators.size()
                                          ? static_cast<std::size_t>(indicatorModelIndex)
                                          : 0;
    // With an empty list the fallback index 0 is itself out of range, so the model is null and the
    // call ends in the error below.
    const engine::TemplateRef& model = templateIndex < m_indicators.size() ? m_indicators[templateIndex] : nullptr;
    if (!model) {
        Debugger::Error("OnScreenIndicators has no indicator template for " + target->name());
        return -1;
    }

    OnScreenIndicatorTargetData data;
    data.target = target;
    data.indicator = engine::Object::Instantiate(model, transform());
    // Taken before the push, so the id equals the index the new record is about to get: the third
    // record gets 2.
    data.uniqueId = static_cast<int>(m_targetData.size());
    data.forceShowOnScreen = forceShowOnScreen;
    data.EnterScreenCallback = std::move(enterScreenCallback);
    data.ExitScreenCallback = std::move(exitScreenCallback);
    m_targetData.push_back(std::move(data));
    return m_targetData.back().uniqueId;
}

void OnScreenIndicators::RemoveTarget(const engine::GameObject* target) {
    const auto found =
        std::find_if(m_targetData.begin(), m_targetData.end(),
                     [target](const OnScreenIndicatorTargetData& data) { return data.target.Get() == target; });
    if (found == m_targetData.end()) return;
    if (found->indicator) engine::Object::Destroy(found->indicator.Get());
    // Erasing moves every later record down one position while its uniqueId stays the same.
    m_targetData.erase(found);
}

void OnScreenIndicators::ClearAllTargets() {
    for (const OnScreenIndicatorTargetData& data : m_targetData)
        if (data.indicator) engine::Object::Destroy(data.indicator.Get());
    m_targetData.clear();
}

// Takes a position in m_targetData, not an id; after a removal, translate the id with
// GetIndicatorIndex first. An index out of range is ignored.
void OnScreenIndicators::ToggleIndicator(int indicatorIndex, bool isActive) {
    if (indicatorIndex >= 0 && indicatorIndex < static_cast<int>(m_targetData.size()))
        m_targetData[static_cast<std::size_t>(indicatorIndex)].active = isActive;
}

// With ids 0, 1 and 2, removing the first record leaves id 2 at position 1.
int OnScreenIndicators::GetIndicatorIndex(int uniqueID) const {
    const auto found =
        std::find_if(m_targetData.begin(), m_targetData.end(),
                     [uniqueID](const OnScreenIndicatorTargetData& data) { return data.uniqueId == uniqueID; });
    return found == m_targetData.end() ? -1 : static_cast<int>(found - m_targetData.begin());
}

void OnScreenIndicators::LateUpdate() {
    // While hidden, no record is evaluated: no callback falls due, and crossings of the screen
    // edge go unnoticed until Show.
    if (!m_showing) {
        for (const OnScreenIndicatorTargetData& data : m_targetData)
            if (data.indicator) data.indicator->SetActive(false);
        return;
    }
    // The main camera may come after this component (a scene loaded later).
    if (!m_targetCamera) m_targetCamera = engine::Camera::main();
    const engine::Camera* camera = m_targetCamera.Get();
    // Without a camera the indicators stay as they were last placed and no flag changes.
    if (!camera) return;

    std::vector<Callback> due;
    // Place holds a reference into m_targetData, so callbacks must wait for the loop to end; one
    // that adds a target could move the records. due holds copies, so a callback may also remove
    // its own record while it runs.
    for (OnScreenIndicatorTargetData& data : m_targetData) Place(data, *camera, due);
    for (const Callback& callback : due) callback();
}

void OnScreenIndicators::Place(OnScreenIndicatorTargetData& data, const engine::Camera& camera,
                               std::vector<Callback>& due) {
    // A destroyed target keeps its record until it is removed; there is nothing to point at.
    if (!data.target || !data.indicator) {
        if (data.indicator) data.indicator->SetActive(false);
        return;
    }
    engine::GameObject& indicator = *data.indicator;
    const bool offScreen = IsOffScreen(camera.WorldToViewportPoint(data.target->transform()->position()));
    Vector3 shown = data.target->transform()->position();
    if (offScreen) {
        shown = OffScreenPoint(data, camera);
        ReportExit(data, due);
    } else {
        // The cached projection lasts for one stay off screen; the next exit walks again from the
        // target's new position.
        data.projectionCalculated = false;
        // Makes the next placement a jump. A record hidden while on screen returns before the flag
        // is cleared, so its indicator appears directly at the edge when the target leaves instead
        // of gliding from an old position.
        data.wasOnScreen = true;
        ReportEnter(data, due);
        data.onceOnScreen = true;
    }

    // By default an indicator shows off screen and hides on screen. With m_clearOnScreenExit it
    // also shows on screen, and goes for good once a target that has been seen leaves, coming back
    // only if the target does. forceShowOnScreen matters only while the target is on screen.
    const bool hidden =
        offScreen ? data.onceOnScreen && m_clearOnScreenExit : !m_clearOnScreenExit && !data.forceShowOnScreen;
    if (hidden) {
        indicator.SetActive(false);
        return;
    }

    const Vector3 screenPoint = camera.WorldToScreenPoint(shown);
    const Vector3 canvasPoint = CanvasPoint(screenPoint);
    MoveIndicator(indicator, canvasPoint, data.wasOnScreen);
    if (m_rotate) RotateIndicator(indicator, canvasPoint);
    if (m_scaleWithDistance) ScaleIndicator(indicator, screenPoint, data.wasOnScreen);
    // A record toggled off is still placed every frame, so it is in the right position when
    // toggled on again.
    indicator.SetActive(data.active);
    data.wasOnScreen = false;
}

Vector3 OnScreenIndicators::OffScreenPoint(OnScreenIndicatorTargetData& data, const engine::Camera& camera) const {
    if (!m_projectDirection) return data.target->transform()->position();
    if (data.projectionCalculated) return data.projectedPosition;
    const engine::Transform& target = *data.target->transform();
    Vector3 walked = target.position();
    bool reached = false;
    for (int step = 0; step < MAX_ITERATIONS && !reached; ++step) {
        walked += target.forward() * m_projectionStep;
        reached = !IsOffScreen(camera.WorldToViewportPoint(walked));
    }
    data.projectedPosition = walked;
    // A walk that never reached the screen is tried again next frame.
    data.projectionCalculated = reached;
    return walked;
}

// Scales to the rectangle, clamps, then moves the origin to the centre. On a 2000-wide screen with
// a 1000-wide area and a buffer of 50, x = 1500 becomes 750 and then 250; x = 2600 becomes 1300,
// is clamped to 950 and ends at 450.
Vector3 OnScreenIndicators::CanvasPoint(const Vector3& screenPoint) const {
    const Vector2 screen = ScreenSize();
    const Vector2 area = PlacementArea();
    const float x =
        engine::Mathf::Clamp(screenPoint.x * area.x / screen.x, m_edgeBuffer, area.x - m_edgeBuffer) - area.x / 2.0f;
    const float y =
        engine::Mathf::Clamp(screenPoint.y * area.y / screen.y, m_edgeBuffer, area.y - m_edgeBuffer) - area.y / 2.0f;
    return {x, y, 0.0f};
}

// A jump lands on the point at once; otherwise the indicator covers at most one step per call.
void OnScreenIndicators::MoveIndicator(engine::GameObject& indicator, const Vector3& canvasPoint, bool jump) const {
    engine::Transform& placed = *indicator.transform();
    const float step = m_framerateIndependent ? m_moveSpeedScaled * engine::Time::deltaTime() : m_moveSpeedScaled;
    placed.SetLocalPosition(jump ? canvasPoint
                                 : engine::VectorMath::MoveTowards(placed.localPosition(), canvasPoint, step));
}

// Needs a point measured from the rectangle's centre, as CanvasPoint returns it, since the vector
// itself serves as the direction.
void OnScreenIndicators::RotateIndicator(engine::GameObject& indicator, const Vector3& canvasPoint) {
    const Vector2 direction(canvasPoint.x, canvasPoint.y);
    // At the centre there is no direction to point in.
    if (engine::VectorMath::Magnitude(direction) < 1e-15f) return;
    const float angle = engine::VectorMath::SignedAngle(Vector2(0.0f, 1.0f), direction);
    indicator.transform()->SetLocalRotation(engine::QuaternionMath::AngleAxis(angle, engine::VectorMath::Forward()));
}

// Indicators shrink as the target gets further from the screen centre. It uses the unclamped
// screen point, so distance keeps growing beyond the edge.
void OnScreenIndicators::ScaleIndicator(engine::GameObject& indicator, const Vector3& screenPoint, bool jump) const {
    const Vector2 screen = ScreenSize();
    const Vector2 fromCentre(screenPoint.x / screen.x - 0.5f, screenPoint.y / screen.y - 0.5f);
    const float distance = engine::VectorMath::Magnitude(fromCentre);
    const float value =
        engine::Mathf::Clamp((m_maxScale - m_minScale) * distance * DOUBLE_SCREEN_SIZE, m_minScale, m_maxScale);
    // Inverts the value within the range. With scales 1 to 2, a distance of 0.5 or less gives
    // value 1 and scale 2, 0.75 gives 1.5 and 1.5, and 1 or more gives 2 and 1.
    const Vector3 target(m_minScale + m_maxScale - value);
    engine::Transform& placed = *indicator.transform();
    placed.SetLocalScale(jump ? target : engine::VectorMath::MoveTowards(placed.localScale(), target, SCALE_SPEED));
}

Vector2 OnScreenIndicators::PlacementArea() const {
    // The parent's rectangle on the canvas; without one the indicators span the screen.
    const engine::Transform* parent = transform()->parent();
    const auto* rect = parent ? parent->GetComponent<engine::ui::RectTransform>() : nullptr;
    if (!rect) return ScreenSize();
    const engine::Rect area = rect->rect();
    return {area.width, area.height};
}
