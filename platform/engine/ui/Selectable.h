#pragma once
// Base of the controls a player can use. A control is interactable when its own flag and every
// canvas group above it allow it, and it responds only while it is also active and enabled.

#include "platform/engine/MonoBehaviour.h"

namespace engine::ui {

class Selectable : public MonoBehaviour {
public:
    [[nodiscard]] bool interactable() const noexcept { return m_interactable; }
    void SetInteractable(bool interactable) noexcept { m_interactable = interactable; }
    [[nodiscard]] bool IsInteractable() const;

protected:
    Selectable() = default;
    [[nodiscard]] bool RespondsToPlayer() const { return isActiveAndEnabled() && IsInteractable(); }

private:
    bool m_interactable = true;
};

}  // namespace engine::ui
