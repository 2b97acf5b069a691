#pragma once
// One decision button with three looks: active, deactivated (not interactable) and pulsing for
// attention. Each look is an animator state of the same name as the look's entry in the table.

#include <cstdint>

#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Ref.h"

namespace engine {
class Animator;
}
namespace engine::ui {
class Button;
}

class ButtonController : public engine::MonoBehaviour {
public:
    enum class ButtonStates : std::int32_t { ACTIVE = 0, DEACTIVATED = 1, PULSE = 2 };

    static constexpr const char* STATE_ACTIVE = "ActiveIde";  // spelled so in the animator controllers
    static constexpr const char* STATE_DEACTIVATED = "DeactivatedIdle";
    static constexpr const char* STATE_PULSE = "ButtonPulse";

    // Template settings.
    void SetParts(engine::ui::Button* button, engine::Animator* animator) noexcept;

    // Nothing happens when the button is in that state already, unless forced.
    void SetState(ButtonStates target, bool force = false);
    [[nodiscard]] ButtonStates CurrentState() const noexcept { return m_currentState; }

private:
    engine::Ref<engine::ui::Button> m_button;
    engine::Ref<engine::Animator> m_animator;
    ButtonStates m_currentState = ButtonStates::ACTIVE;
};
