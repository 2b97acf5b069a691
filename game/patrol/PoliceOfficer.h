/*
 * Declares a component whose public gestures share one private Play, while two held subscriptions
 * drive its visibility.
 */
#pragma once
// The officer on the start screen: hidden when the game starts, shown when a level is generated.

#include <functional>

#include "platform/engine/Event.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Ref.h"

namespace ZRCore::UI {
class UIAnimator;
}

class PoliceOfficer : public engine::MonoBehaviour {
public:
    static constexpr const char* ANIM_HUMANOIDSELECTION_STEPFORWARD_0 = "HumanoidSelection-StepForward 0";
    static constexpr const char* ANIM_HUMANOIDSELECTION_STEPBACK_0 = "HumanoidSelection-StepBack 0";
    static constexpr const char* ANIM_CHARACTER_CELEBRATIONOK = "HumanoidCharacter_CelebrationOk_Select";
    static constexpr float CROSS_FADE = 0.1f;

    // The callback may be empty. It can run before this call returns, when there is no animator,
    // so whatever it uses must be ready beforehand.
    void StepForward(std::function<void()> callback);
    void StepBack(std::function<void()> callback);
    void Selected(std::function<void()> callback);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Play(const char* state, std::function<void()> callback);

    engine::Ref<ZRCore::UI::UIAnimator> m_animator;
    // The handlers capture this, so OnDestroy resets both subscriptions.
    ZRCore::Subscription m_gameStarted;
    ZRCore::Subscription m_levelGenerated;
};
