#pragma once
// The officer's first-person taser: on the taser's activation it takes the officer's model over
// from the timelines under the aim camera and draws the taser; each fire casts along the camera's
// view onto the "TaserTarget" layer. A hit on the suspect plays his electrocution, fires three
// haptic bursts and, once the target's wait has passed, completes the stage and the level; the
// first hit alone counts, so that a second one during the wait cannot complete the level again.
// Main thread only; the wait is a routine on this object.

#include <functional>
#include <string>

#include "game/modes/story/ObjectStateCopy.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Transform.h"
#include "platform/engine/cameras/VirtualCamera.h"

class AnimatorHelper;
class PickupDriver;

class TaserCop : public engine::MonoBehaviour {
public:
    static constexpr float CAST_RADIUS = 0.1f;
    static constexpr float CAST_DISTANCE = 100.0f;
    static constexpr int ON_HIT_HAPTICS_COUNT = 3;
    static constexpr float HAPTICS_FREQUENCY = 0.5f;  // seconds between the hit's bursts
    static constexpr int HAPTICS_BURST_PULSES = 15;
    static constexpr float HAPTICS_BURST_SPACING = 0.1f;
    static constexpr const char* ANIM_HUMANOIDCHARACTER_DRAWWEAPONTOP = "HumanoidCharacter-DrawWeaponTop";

    // Scene settings. Empty clips: the default draw, and no shoot animation.
    void SetObjectStateCopy(ObjectStateCopy* copy) noexcept { m_objectStateCopy = copy; }
    void SetMainCamera(engine::Transform* camera) noexcept { m_mainCamera = camera; }
    void SetClips(const std::string& drawWeaponClip, std::string shootClip);

    [[nodiscard]] bool taserEnabled() const noexcept { return m_taserEnabled; }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void OnTaserActivated();
    void OnTaserFired();
    void Hit(PickupDriver& target);
    void Complete();
    engine::Routine CompleteAfter(float seconds);
    void Play(const std::string& animation, float crossFade, std::function<void()> onFinished = {});

    engine::Ref<ObjectStateCopy> m_objectStateCopy;
    engine::Ref<engine::Transform> m_mainCamera;
    engine::Ref<engine::VirtualCamera> m_cam;
    std::string m_drawWeaponAnim = ANIM_HUMANOIDCHARACTER_DRAWWEAPONTOP;
    std::string m_shootWeaponAnim;
    engine::Ref<AnimatorHelper> m_animator;
    engine::Ref<PickupDriver> m_target;  // the one hit, while its wait runs
    bool m_taserEnabled = false;
    bool m_hitTarget = false;
    bool m_doHitTargetHaptics = false;
    float m_hapticsTimer = 0.0f;
    float m_hapticsCounter = 0.0f;
    ZRCore::Subscription m_taserActivated;
    ZRCore::Subscription m_taserFired;
};
