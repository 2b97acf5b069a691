#pragma once
// The police helicopter over the patrol car on a VIP level. The play tap flies it in with its
// sound fading in along the intro; once it hovers (VIPReady) the traffic keeps pace and the offer
// camera frames it. Declining (VIPNoThanks) brings the patrol camera back, flies it off with its
// sound fading out and makes the rest of the level a normal patrol. On other levels it does
// nothing. It stays over the player's car. Main thread only.

#include <string_view>

#include "platform/engine/Event.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"

class AnimatorHelper;

class ChopperIntro : public engine::MonoBehaviour {
public:
    static constexpr std::string_view ANIM_INTRO = "Intro";
    static constexpr std::string_view ANIM_OUTRO = "Outro";
    static constexpr std::string_view ANIM_IDLE = "Idle";
    static constexpr std::string_view ANIM_HOVER = "Hover";

    // Scene settings: the helicopter's animator helper, and what the offer camera frames.
    void SetAnimator(AnimatorHelper* animator) noexcept { m_animator = animator; }
    void SetCamLookAt(engine::Transform* lookAt) noexcept { m_camLookAt = lookAt; }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void OnGameStarted();
    void OnVIPReady();
    void OnVIPNoThanks();
    // The helicopter's volume follows the normalised time of its animation.
    engine::Routine FadeIn();
    engine::Routine FadeOut();
    [[nodiscard]] float NormalisedTime() const;

    engine::Ref<AnimatorHelper> m_animator;
    engine::Ref<engine::Transform> m_camLookAt;
    ZRCore::Subscription m_gameStarted;
    ZRCore::Subscription m_vipNoThanks;
    ZRCore::Subscription m_vipReady;
};
