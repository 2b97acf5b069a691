/*
 * Listens for the two taser events and carries the scene from aiming to a completed level.
 * Activation places this object under the camera and finds the animator that Play needs, so
 * earlier Play calls do nothing. A shot sweeps a sphere from the virtual camera found in Start,
 * and Hit runs when it meets a PickupDriver. From there the wait and the haptic bursts run side by
 * side, the one as a routine and the other in Update.
 */
#include "game/modes/story/TaserCop.h"

#include <algorithm>
#include <utility>

#include "game/config/Layers.h"
#include "game/events/GameplayEvents.h"
#include "game/facade/Zarrow.h"
#include "game/flow/GameManager.h"
#include "game/modes/story/LevelRoot.h"
#include "game/modes/story/ObjectStateCopy.h"
#include "game/modes/story/PickupDriver.h"
#include "platform/engine/Time.h"
#include "platform/engine/maths/QuaternionMath.h"
#include "platform/engine/maths/VectorMath.h"
#include "platform/engine/physics/Collider.h"
#include "platform/engine/physics/LayerMask.h"
#include "platform/engine/physics/Physics.h"
#include "sdk/base/Debugging/Debugger.h"
#include "sdk/base/Debugging/SharedSystems.h"
#include "sdk/core/UI/AnimatorHelper.h"

namespace {

// A view direction shorter than this has no direction.
constexpr float MIN_FORWARD_LENGTH = 0.00001f;
constexpr float SHOOT_CROSS_FADE = 0.1f;

}  // namespace

void TaserCop::SetClips(const std::string& drawWeaponClip, std::string shootClip) {
    // An empty draw clip falls back to the default, while an empty shoot clip stays empty and
    // makes both hits and misses skip the shoot animation.
    m_drawWeaponAnim = drawWeaponClip.empty() ? ANIM_HUMANOIDCHARACTER_DRAWWEAPONTOP : drawWeaponClip;
    m_shootWeaponAnim = std::move(shootClip);
}

void TaserCop::Awake() {
    // Both handlers capture this object, so OnDestroy drops the subscriptions before it goes.
    m_taserActivated = GameplayEvents::TaserActivatedEvent().Subscribe([this] { OnTaserActivated(); });
    m_taserFired = GameplayEvents::TaserFiredEvent().Subscribe([this] { OnTaserFired(); });
}

void TaserCop::OnDestroy() {
    m_taserActivated.Reset();
    m_taserFired.Reset();
}

void TaserCop::Start() {
    if (engine::Transform* camera = m_mainCamera.Get())
        m_cam = camera->gameObject()->GetComponent<engine::VirtualCamera>();
    if (!m_cam)
        ZRCore::Debugging::Debugger::Log("Failed to find main camera on Taser Cop", SharedSystems::DEBUG_UTILS,
                                         ZRCore::Debugging::Debugger::Colour::RED);
}

void TaserCop::OnTaserActivated() {
    if (engine::Transform* camera = m_mainCamera.Get()) {
        // Parented without keeping the world pose, then zeroed, so the object sits exactly on the
        // camera.
        transform()->SetParent(camera, false);
        transform()->SetLocalRotation(engine::QuaternionMath::Identity());
        transform()->SetLocalPosition(engine::Vector3(0.0f));
        transform()->SetLocalScale(engine::Vector3(1.0f));
    }
    if (ObjectStateCopy* copy = m_objectStateCopy.Get()) {
        // The copy must be made before copiedObject() is asked for, and the animator is searched
        // for in the copy, not in the source.
        copy->CopyObject();
        if (engine::GameObject* copied = copy->copiedObject()) {
            copied->SetActive(true);
            m_animator = copied->GetComponentInChildren<AnimatorHelper>();
        }
        if (!copy->copyAnimation()) Play(m_drawWeaponAnim, 0.0f);
    }
    m_taserEnabled = true;
}

void TaserCop::OnTaserFired() {
    const engine::VirtualCamera* cam = m_cam.Get();
    if (!cam) return;
    engine::Vector3 forward = cam->transform()->forward();
    forward = engine::VectorMath::Magnitude(forward) < MIN_FORWARD_LENGTH ? engine::Vector3(0.0f)
                                                                          : engine::VectorMath::Normalize(forward);
    engine::RaycastHit hit;
    // The sphere's radius lets a shot that passes the target by up to 0.1 units still count.
    if (!engine::Physics::SphereCast(cam->transform()->position(), CAST_RADIUS, forward, hit, CAST_DISTANCE,
                                     engine::LayerMask::GetMask(Layers::TASER_TARGET))) {
        if (!m_shootWeaponAnim.empty())
            Play(m_shootWeaponAnim, 0.0f, [this] { Play(m_drawWeaponAnim, SHOOT_CROSS_FADE); });
        return;
    }
    // A collider without a PickupDriver on its own object counts as neither hit nor miss, so no
    // animation plays.
    if (auto* target = hit.collider ? hit.collider->gameObject()->GetComponent<PickupDriver>() : nullptr) Hit(*target);
}

void TaserCop::Hit(PickupDriver& target) {
    // The first hit completes the level; a second one during the wait would complete it again.
    if (m_hitTarget) return;
    // Set ahead of the event and the target's reaction, so a shot fired from within them is
    // already refused.
    m_hitTarget = true;
    if (!m_shootWeaponAnim.empty()) Play(m_shootWeaponAnim, SHOOT_CROSS_FADE);
    GameplayEvents::SendTaserHitTargetEvent();
    if (target.TaserHit())
        if (ObjectStateCopy* copy = m_objectStateCopy.Get())
            if (engine::GameObject* copied = copy->copiedObject()) copied->SetActive(false);
    m_doHitTargetHaptics = true;
    // Starting at a full interval puts the first burst in the next Update: 0.5 + 0.02 exceeds 0.5
    // and leaves 0.02, and the others follow half a second apart.
    m_hapticsTimer = HAPTICS_FREQUENCY;
    // The longer of the two counts: a 2 s timeline with a 3 s wait completes after 3 s.
    const float wait = std::max(target.TimelineDuration(), target.taserWait());
    if (!target.HasTaserTimeline() && target.taserWait() <= 0.0f) {
        Complete();
        return;
    }
    m_target = &target;
    StartCoroutine(CompleteAfter(wait));
}

engine::Routine TaserCop::CompleteAfter(float seconds) {
    co_await engine::WaitForSeconds{seconds};
    // The target may have gone during the wait; the level completes all the same.
    if (PickupDriver* target = m_target.Get()) target->PauseTimeline();
    Complete();
}

void TaserCop::Complete() {
    (void)GameManager::Instance()->CompleteStage(true);
    if (LevelRoot* root = LevelRoot::Instance()) root->CompleteLevel();
}

void TaserCop::Update() {
    if (!m_doHitTargetHaptics) return;
    m_hapticsTimer += engine::Time::deltaTime();
    if (m_hapticsTimer <= HAPTICS_FREQUENCY) return;
    // Subtracting instead of zeroing carries the remainder over, so the bursts keep their spacing
    // at uneven frame rates.
    m_hapticsTimer -= HAPTICS_FREQUENCY;
    Zarrow::TriggerHapticsBurst(HAPTICS_BURST_PULSES, HAPTICS_BURST_SPACING, Zarrow::HapticType::HEAVY, false, {});
    m_hapticsCounter += 1.0f;
    if (m_hapticsCounter >= static_cast<float>(ON_HIT_HAPTICS_COUNT)) m_doHitTargetHaptics = false;
}

void TaserCop::Play(const std::string& animation, float crossFade, std::function<void()> onFinished) {
    // Without an animator the callback is dropped, not called.
    if (AnimatorHelper* animator = m_animator.Get())
        animator->Play(animation, std::move(onFinished), 0.0f, false, crossFade);
}
