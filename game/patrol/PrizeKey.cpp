/*
 * Flies the key from the car carrying it to the patrol car. KeyCollected records the starting gap
 * and height and sets the flag that lets Update work. Each frame then advances the vertical phase
 * and, on a separate timer, the approach along z. The end of the rise starts a coroutine that
 * waits and then selects the fall; the end of the fall plays the pickup and hides the key.
 */
#include "game/patrol/PrizeKey.h"

#include <utility>

#include "game/maths/MathHelper.h"
#include "game/patrol/CarManager.h"
#include "game/patrol/PlayerCar.h"
#include "kit/PrizeBox/PrizeManager.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/engine/maths/VectorMath.h"
#include "sdk/base/Debugging/Debugger.h"
#include "sdk/core/UI/AnimatorHelper.h"
#include "sdk/services/GameCore/ZREase.h"

void PrizeKey::SetKeyObject(engine::GameObject* keyObject, AnimatorHelper* keyAnimatorHelper,
                            engine::AnimationCurve keyUp, engine::AnimationCurve keyDown) {
    m_keyObject = keyObject;
    m_keyObjectAnimatorHelper = keyAnimatorHelper;
    m_keyUpAnimCurve = std::move(keyUp);
    m_keyDownAnimCurve = std::move(keyDown);
}

void PrizeKey::CarryPrizeKey() {
    m_hasPrizeKey = true;
    if (m_keyObject) m_keyObject->SetActive(true);
}

void PrizeKey::KeyCollected() {
    if (!m_keyObject) return;
    const PlayerCar* player = CarManager::GetCurrentPlayerCar();
    // The flight is measured from the patrol car; without one there is nowhere to fly to.
    if (!player) {
        ZRCore::Debugging::Debugger::Error("The prize key cannot fly without a patrol car", this);
        return;
    }
    m_collectPrizeKey = true;
    // Never negative, and later added to the patrol car's z, so the key closes in from the larger
    // z.
    m_prizeKeyGap = engine::VectorMath::Distance(transform()->position(), player->transform()->position());
    // The height curves give offsets from this height, not world positions.
    m_startY = m_keyObject->transform()->position().y;
    if (ZRGameplay::PrizeManager* prizes = ZRGameplay::PrizeManager::Instance()) prizes->KeyCollected();
}

void PrizeKey::Update() {
    if (!m_collectPrizeKey) return;
    if (!m_isKeyDoingDown)
        CollectKey(&PrizeKey::KeyUpComplete, m_keyUpAnimCurve, KEY_UP_DURATION);
    else
        CollectKey(&PrizeKey::KeyDownComplete, m_keyDownAnimCurve, KEY_DOWN_DURATION);
    // Frozen during the pause, so the approach resumes with the fall where the rise left it.
    if (!m_stopKeyAnim) m_keyZTimer += engine::Time::deltaTime();
    const float approach = ZRGameCore::ZREase::EaseOutSine(
        MathHelper::MapFloatClamped(m_keyZTimer, 0.0f, KEY_APPROACH_DURATION, 0.0f, 1.0f));

    const PlayerCar* player = CarManager::GetCurrentPlayerCar();
    // Without a patrol car the timers above still advance; the key just isn't moved this frame.
    if (!player || !m_keyObject) return;
    engine::Transform* key = m_keyObject->transform();
    // The patrol car's z is read anew each frame, so the key keeps up with a moving car. With a
    // gap of 10 and an approach of 0.5 it sits 5 beyond that z; at 1 it is level.
    key->SetPosition(
        {key->position().x, m_startY + m_yPos, player->transform()->position().z + (1.0f - approach) * m_prizeKeyGap});
}

void PrizeKey::CollectKey(PhaseComplete callback, const engine::AnimationCurve& curve, float duration) {
    m_keyTimer += engine::Time::deltaTime();
    if (m_keyTimer >= duration) {
        m_keyTimer = duration;
        // Stays set until EndHover clears it, so reaching the duration again during the pause
        // cannot start a second coroutine.
        if (!m_keyComplete) {
            m_keyComplete = true;
            (this->*callback)();
        }
    }
    m_yPos = curve.Evaluate(MathHelper::MapFloatClamped(m_keyTimer, 0.0f, duration, 0.0f, 1.0f));
}

void PrizeKey::KeyUpComplete() {
    m_keyTimer = 0.0f;
    m_stopKeyAnim = true;
    StartCoroutine(EndHover());
}

engine::Routine PrizeKey::EndHover() {
    co_await engine::WaitForSeconds{KEY_STOP_PAUSE_DURATION};
    m_stopKeyAnim = false;
    m_isKeyDoingDown = true;
    m_keyComplete = false;
}

void PrizeKey::KeyDownComplete() {
    m_keyTimer = 0.0f;
    // Clearing the flag here leaves Update moving the key until the helper runs this callback.
    auto pickedUp = [this] {
        m_collectPrizeKey = false;
        if (m_keyObject) m_keyObject->SetActive(false);
    };
    if (m_keyObjectAnimatorHelper)
        m_keyObjectAnimatorHelper->Play(ANIM_PRIZEKEY_PICKUP, pickedUp);
    else
        pickedUp();
}
