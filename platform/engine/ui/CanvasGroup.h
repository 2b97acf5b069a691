#pragma once
// Alpha, interaction and raycast blocking for a whole subtree. The effect on an object combines
// every enabled group on it and on its ancestors (alphas multiply, the flags must all allow),
// stopping after the first object whose group ignores its parent groups.

#include "platform/engine/Behaviour.h"

namespace engine {
class GameObject;
}

namespace engine::ui {

class CanvasGroup final : public Behaviour {
public:
    struct Effect {
        float alpha = 1.0f;
        bool interactable = true;
        bool blocksRaycasts = true;
    };

    CanvasGroup() = default;

    [[nodiscard]] float alpha() const noexcept { return m_alpha; }
    // Clamped to [0, 1].
    void SetAlpha(float alpha) noexcept;
    [[nodiscard]] bool interactable() const noexcept { return m_interactable; }
    void SetInteractable(bool interactable) noexcept { m_interactable = interactable; }
    // When off, raycasts pass through the subtree's graphics to whatever lies behind them.
    [[nodiscard]] bool blocksRaycasts() const noexcept { return m_blocksRaycasts; }
    void SetBlocksRaycasts(bool blocks) noexcept { m_blocksRaycasts = blocks; }
    [[nodiscard]] bool ignoreParentGroups() const noexcept { return m_ignoreParentGroups; }
    void SetIgnoreParentGroups(bool ignore) noexcept { m_ignoreParentGroups = ignore; }

    [[nodiscard]] static Effect EffectOn(const GameObject& object);

private:
    float m_alpha = 1.0f;
    bool m_interactable = true;
    bool m_blocksRaycasts = true;
    bool m_ignoreParentGroups = false;
};

}  // namespace engine::ui
