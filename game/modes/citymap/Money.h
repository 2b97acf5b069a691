#pragma once
// A coin of the city map's away earnings. A tap on it (not through UI on the "UI" layer) collects
// it once: the coin sound, the pickup animation, then the manager's callback, which pays it. Each
// frame it places its attractor at the world point under the on-screen money counter. Main
// thread only.

#include <functional>

#include "game/modes/citymap/CityElement.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/maths/MathTypes.h"
#include "platform/engine/ui/PointerEventData.h"

class AnimatorHelper;

class Money : public CityElement, public engine::ui::IPointerDownHandler {
public:
    using Callback = std::function<void(Money*)>;

    static constexpr const char* ANIM_MONEY_PICKUP = "Money_Pickup";

    // Template settings.
    void SetParts(engine::GameObject* forceField, AnimatorHelper* animator);

    // Size 1; the callback runs once the pickup has played. A coin taken from the pool afresh
    // reacts to taps again.
    void Config(Callback onCollect, int index);
    void Collect();
    // The coin no longer reacts to taps; Collect still collects it.
    void DeactivatePress() noexcept { m_pressed = true; }
    [[nodiscard]] bool IsPressed() const noexcept { return m_pressed; }

    void OnPointerDown(const engine::ui::PointerEventData& eventData) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    engine::Ref<engine::GameObject> m_forceField;
    engine::Ref<AnimatorHelper> m_animator;
    Callback m_onCollect;
    bool m_pressed = false;
    bool m_collected = false;
    engine::Vector3 m_moneyUIPosition{0.0f};
    ZRCore::Subscription m_moneyUIPositionChanged;
};
