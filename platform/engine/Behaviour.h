#pragma once
// A component that can be enabled and disabled.

#include "platform/engine/Component.h"

namespace engine {

class Behaviour : public Component {
public:
    [[nodiscard]] bool enabled() const noexcept { return m_enabled; }
    // Enabling calls OnEnable and disabling OnDisable (which also stops the behaviour's routines)
    // when the object is active and the behaviour has woken.
    void SetEnabled(bool enabled);
    [[nodiscard]] bool isActiveAndEnabled() const noexcept;

protected:
    Behaviour() = default;

private:
    bool m_enabled = true;
};

}  // namespace engine
