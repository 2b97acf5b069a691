/*
 * Turns touch presses into a clamped stick vector for the registered controllable. TouchArea
 * events reach OnInput, which begins or ends a press; while m_mouseDown holds, Evaluate runs from
 * either Update or FixedUpdate and reports the stick. m_initialMousePress is the stick origin and
 * m_screenOffset the handle's offset from it, both in pixels, and PlaceVisuals draws from these
 * two. Stick lengths, the dead zone and the joystick size are fractions of the screen width.
 */
#include "kit/Controls/VirtualJoystick.h"

#include <string>

#include <glm/geometric.hpp>

#include "platform/engine/Debug.h"
#include "platform/engine/Input.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Transform.h"
#include "platform/engine/ui/RectTransform.h"

namespace ZRGameplay {
namespace {

// Below this a stick offset has no direction.
constexpr float MIN_DIRECTION_LENGTH = 1e-5f;

[[nodiscard]] engine::Vector3 Pointer() noexcept { return engine::Input::mousePosition(); }
[[nodiscard]] float ScreenWidth() noexcept { return static_cast<float>(engine::Screen::width()); }

// A screen point as a position on the canvas, relative to the canvas centre.
[[nodiscard]] engine::Vector3 ScreenToCanvasPosition(const engine::ui::Canvas& canvas, const engine::Vector3& point) {
    const engine::Rect area = engine::ui::RectTransform::ScreenRectOf(*canvas.gameObject());
    // Screen fractions are shifted so that the middle becomes 0: x = 810 on a 1080 wide screen is
    // 0.75, which on a 1000 wide canvas rect lands at 250.
    return {(point.x / ScreenWidth() - 0.5f) * area.width,
            (point.y / static_cast<float>(engine::Screen::height()) - 0.5f) * area.height, 0.0f};
}

// UI visuals are laid out by their RectTransform; anything else by its local position.
void PlaceAt(engine::GameObject& visual, const engine::Vector3& canvasPosition) {
    // HideVisuals deactivates the visuals after a press, so placing one must also show it again.
    visual.SetActive(true);
    if (auto* rect = visual.GetComponent<engine::ui::RectTransform>()) {
        rect->SetAnchoredPosition({canvasPosition.x, canvasPosition.y});
    } else {
        visual.transform()->SetLocalPosition(canvasPosition);
    }
}

}  // namespace

void VirtualJoystick::RegisterControllable(IJoyControllable* controllable, bool useFixedUpdate) {
    m_controllable = controllable;
    m_useFixedUpdate = useFixedUpdate;
}

void VirtualJoystick::RegisterUIVisuals(engine::GameObject* backVisual, engine::GameObject* handleVisual,
                                        engine::ui::Canvas* canvas) {
    m_uiVisuals = backVisual;
    m_uiHandle = handleVisual;
    m_canvas = canvas;
    if (m_mouseDown) PlaceVisuals();
}

void VirtualJoystick::ResetStickPosition() {
    if (IJoyControllable* controllable = m_controllable.Get()) controllable->ControlChanged({0.0f, 0.0f});
    m_initialMousePress = Pointer();
}

void VirtualJoystick::ToggleInputEnabled(bool inputEnabled) {
    m_inputEnabled = inputEnabled;
    // The press is ended directly because OnInput ignores the later UP while input is off.
    if (!inputEnabled && m_mouseDown) EndPress();
}

// The negated comparison also refuses NaN, which a test for "at most 0" would let through.
void VirtualJoystick::UpdateFollowDistance(float followDistance) {
    // Deflections are divided by it.
    if (!(followDistance > 0.0f)) {
        engine::Debug::LogError("VirtualJoystick '" + name() + "': the follow distance must be above 0, not " +
                                std::to_string(followDistance) + "; it stays " + std::to_string(m_joystickSize) + ".");
        return;
    }
    m_joystickSize = followDistance;
}

void VirtualJoystick::OnEnable() {
    m_input = TouchArea::Input().Subscribe([this](TouchArea::PressType press) { OnInput(press); });
}

void VirtualJoystick::Start() {
    if (!m_controllable.Get()) m_controllable = GetComponent<IJoyControllable>();
    // OnInput drops events until m_inputEnabled is set below, so a press made before this point
    // has to be picked up from the flag.
    if (m_controllable.Get() && TouchArea::IsInputDown()) BeginPress();
    m_inputEnabled = true;
}

void VirtualJoystick::FixedUpdate() {
    if (m_useFixedUpdate) Evaluate();
}

void VirtualJoystick::Update() {
    if (!m_useFixedUpdate) Evaluate();
}

// StopPressInProgress reads m_mouseDown, so it must run before the flag is cleared. Dropping the
// subscription keeps presses from reaching a disabled stick.
void VirtualJoystick::OnDisable() {
    StopPressInProgress();
    m_input.Reset();
    m_mouseDown = false;
    m_moving = false;
}

// When OnDisable has already run, m_mouseDown is false and no second ControlStop is sent.
void VirtualJoystick::OnDestroy() { StopPressInProgress(); }

void VirtualJoystick::OnInput(TouchArea::PressType press) {
    if (!m_controllable.Get() || !m_inputEnabled) return;
    if (press == TouchArea::PressType::DOWN) {
        BeginPress();
    } else {
        EndPress();
    }
}

void VirtualJoystick::BeginPress() {
    m_mouseDown = true;
    if (IJoyControllable* controllable = m_controllable.Get()) controllable->ControlStart();
    m_initialMousePress = Pointer();
    // A zero offset puts the handle on the base until the first evaluation.
    m_screenOffset = engine::Vector3(0.0f);
    PlaceVisuals();
}

void VirtualJoystick::EndPress() {
    m_mouseDown = false;
    m_moving = false;
    if (IJoyControllable* controllable = m_controllable.Get()) controllable->ControlStop();
    HideVisuals();
}

void VirtualJoystick::Evaluate() {
    IJoyControllable* controllable = m_controllable.Get();
    if (!m_mouseDown || !controllable) return;
    const engine::Vector3 pointer = Pointer();
    m_screenOffset = pointer - m_initialMousePress;
    const engine::Vector3 offset = m_screenOffset / ScreenWidth();
    const float magnitude = glm::length(offset);

    // The dead zone works in two ways. With m_deadZoneOnlyOnFirstDrag, nothing is reported until
    // the pointer first leaves it, and from then on small offsets count as well. Without it, each
    // return into the zone reports a zero stick.
    if (magnitude > m_deadZone) {
        m_moving = true;
    } else if (!m_deadZoneOnlyOnFirstDrag) {
        m_moving = false;
        controllable->ControlChanged({0.0f, 0.0f});
        PlaceVisuals();
        return;
    } else if (!m_moving) {
        return;
    }

    // A pointer back at the origin has almost no length, and dividing by it would give a
    // meaningless direction or NaN.
    const engine::Vector3 direction = magnitude > MIN_DIRECTION_LENGTH ? offset / magnitude : engine::Vector3(0.0f);
    engine::Vector3 stick = direction * magnitude;
    // On a 1000 pixel wide screen with size 0.2, a pointer 300 pixels to the right has magnitude
    // 0.3. The stick is cut to 0.2 and m_screenOffset to 200 pixels, and when following, the
    // origin moves 100 pixels right.
    if (magnitude > m_joystickSize) {
        // The handle stops at the rim; following drags the origin along behind the finger.
        stick = direction * m_joystickSize;
        m_screenOffset = stick * ScreenWidth();
        if (m_followInput) m_initialMousePress = pointer - m_screenOffset;
    }
    PlaceVisuals();
    // Dividing by the joystick size makes the rim a full deflection: with size 0.2 and factor 1, a
    // stick of 0.1 reports 0.5 and one of 0.2 reports 1.
    const float scale = m_factor / m_joystickSize;
    controllable->ControlChanged({stick.x * scale, stick.y * scale});
}

void VirtualJoystick::PlaceVisuals() const {
    engine::ui::Canvas* canvas = m_canvas.Get();
    engine::GameObject* base = m_uiVisuals.Get();
    if (!canvas || !base) return;
    PlaceAt(*base, ScreenToCanvasPosition(*canvas, m_initialMousePress));
    if (engine::GameObject* handle = m_uiHandle.Get()) {
        // When following, the handle sits under the finger; otherwise it uses the offset that
        // Evaluate has held within the rim.
        const engine::Vector3 handleAt = m_followInput ? Pointer() : m_initialMousePress + m_screenOffset;
        PlaceAt(*handle, ScreenToCanvasPosition(*canvas, handleAt));
    }
}

void VirtualJoystick::HideVisuals() const {
    for (const engine::Ref<engine::GameObject>& visual : {m_uiVisuals, m_uiHandle})
        if (visual) visual->SetActive(false);
}

// Only notifies the controllable; the press flags are left for the caller to clear.
void VirtualJoystick::StopPressInProgress() const {
    if (IJoyControllable* controllable = m_controllable.Get(); controllable && m_mouseDown) controllable->ControlStop();
}

}  // namespace ZRGameplay
