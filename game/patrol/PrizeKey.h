#pragma once

#include <string_view>

#include "platform/engine/GameObject.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/engine/maths/AnimationCurve.h"

class AnimatorHelper;

// The level's prize-box key carried by a traffic car: once the car's plate is scanned the key
// rises, hovers, falls onto the patrol car while closing the gap to it, and is picked up.
class PrizeKey : public engine::MonoBehaviour {
public:
    static constexpr float KEY_UP_DURATION = 0.2f;
    static constexpr float KEY_DOWN_DURATION = 0.2f;
    static constexpr float KEY_STOP_PAUSE_DURATION = 0.5f;
    static constexpr float KEY_APPROACH_DURATION = 0.4f;
    static constexpr std::string_view ANIM_PRIZEKEY_PICKUP = "PrizeKey-Pickup";

    // The template's key object with its animator and the height curves of its rise and fall.
    void SetKeyObject(engine::GameObject* keyObject, AnimatorHelper* keyAnimatorHelper, engine::AnimationCurve keyUp,
                      engine::AnimationCurve keyDown);

    // The spawner chose this car to carry the key: the key object shows.
    void CarryPrizeKey();
    [[nodiscard]] bool hasPrizeKey() const noexcept { return m_hasPrizeKey; }
    // Starts the key's flight to the patrol car and tells the prize box the level's key is
    // collected; nothing without a key object or a patrol car.
    void KeyCollected();
    [[nodiscard]] bool IsCollecting() const noexcept { return m_collectPrizeKey; }

protected:
    void Update() override;

private:
    using PhaseComplete = void (PrizeKey::*)();

    // Advances the key's vertical phase; the callback runs once when the phase reaches its duration.
    void CollectKey(PhaseComplete callback, const engine::AnimationCurve& curve, float duration);
    void KeyUpComplete();
    void KeyDownComplete();
    [[nodiscard]] engine::Routine EndHover();

    engine::Ref<engine::GameObject> m_keyObject;
    engine::Ref<AnimatorHelper> m_keyObjectAnimatorHelper;
    engine::AnimationCurve m_keyUpAnimCurve;
    engine::AnimationCurve m_keyDownAnimCurve;
    bool m_hasPrizeKey = false;
    bool m_collectPrizeKey = false;
    bool m_stopKeyAnim = false;
    bool m_isKeyDoingDown = false;
    bool m_keyComplete = false;
    float m_prizeKeyGap = 0.0f;
    float m_startY = 0.0f;
    float m_keyZTimer = 0.0f;
    float m_yPos = 0.0f;
    float m_keyTimer = 0.0f;
};
