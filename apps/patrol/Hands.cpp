/*
 * Turns the bot's moves into finger events, with a finger number of its own for the aim, the pedal
 * and the tap, so that they can overlap. The members remember which fingers are down, which makes
 * lifting an idle finger harmless. The aim's origin is kept from the first press until LiftAim.
 */
#include "Hands.h"

#include "game/patrol/PedalButtonController.h"
#include "game/screens/helicopter/PoliceChaseScreen.h"
#include "kit/Controls/TouchArea.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/ui/Inspector.h"
#include "platform/engine/ui/RectTransform.h"

namespace {
// The centre of the first active object with that component, where a finger would go down on it.
template <typename Control>
std::optional<engine::Vector2> CentreOf() {
    const Control* control = engine::Object::FindObjectOfType<Control>();
    if (!control) return std::nullopt;
    return engine::ui::RectTransform::ScreenRectOf(*control->gameObject()).center();
}

// The scanner's stick reads the drag on the patrol screen's touch area; the helicopter's camera
// turns with a drag anywhere on its screen.
std::optional<engine::Vector2> AimOrigin() {
    if (auto touchArea = CentreOf<ZRGameplay::TouchArea>()) return touchArea;
    return CentreOf<PoliceChaseScreen>();
}
}  // namespace

bool Hands::Press(std::string_view pathOrLabel) { return engine::ui::Inspector::Click(pathOrLabel); }

void Hands::Tap(engine::Vector2 point) {
    // A tap still down is released first, so that the same finger is not pressed twice in a row.
    EndTap();
    engine::Input::PressFinger(TAP_FINGER, point);
    m_tapping = true;
}

void Hands::EndTap() {
    if (!m_tapping) return;
    engine::Input::ReleaseFinger(TAP_FINGER);
    m_tapping = false;
}

bool Hands::Aim(engine::Vector2 offset) {
    // The control is looked up for the first press only; later calls drag from the stored origin.
    if (!m_aimOrigin) {
        m_aimOrigin = AimOrigin();
        if (!m_aimOrigin) return false;
        engine::Input::PressFinger(AIM_FINGER, *m_aimOrigin);
    }
    m_aimOffset = offset;
    engine::Input::MoveFinger(AIM_FINGER, *m_aimOrigin + offset);
    return true;
}

bool Hands::CanAim() { return AimOrigin().has_value(); }

// Steps add up: after Aim at (40, 0), a nudge of (10, 0) aims at (50, 0). With no finger down the
// offset is zero, so the step becomes the whole drag.
bool Hands::NudgeAim(engine::Vector2 step) { return Aim(m_aimOffset + step); }

void Hands::LiftAim() {
    if (!m_aimOrigin) return;
    engine::Input::ReleaseFinger(AIM_FINGER);
    m_aimOrigin.reset();
    m_aimOffset = engine::Vector2(0.0f);
}

bool Hands::CanHoldPedal() { return CentreOf<PedalButtonController>().has_value(); }

bool Hands::HoldPedal() {
    // Repeated calls keep the one press, without looking the pedal up again.
    if (m_holdingPedal) return true;
    const auto pedal = CentreOf<PedalButtonController>();
    if (!pedal) return false;
    engine::Input::PressFinger(PEDAL_FINGER, *pedal);
    m_holdingPedal = true;
    return true;
}

void Hands::LetGoOfPedal() {
    if (!m_holdingPedal) return;
    engine::Input::ReleaseFinger(PEDAL_FINGER);
    m_holdingPedal = false;
}

void Hands::LiftAll() {
    EndTap();
    LiftAim();
    LetGoOfPedal();
}
