/*
 * Moves a virtual camera towards this object's transform in two ways: Update closes part of the
 * gap each frame, and OnScreenShown closes it entirely in one step. The subscription lasts from
 * Awake to OnDestroy.
 */
#include "game/cameras/SetCameraFollow.h"

#include "game/config/GameplaySettings.h"
#include "kit/ObjectCustomisation/ObjectCustomisationEvents.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/maths/Mathf.h"
#include "platform/engine/maths/QuaternionMath.h"
#include "platform/engine/maths/VectorMath.h"

void SetCameraFollow::Awake() {
    m_screenShown = ZRGameplay::ObjectCustomisationEvents::ObjectCustomisationScreenShown().Subscribe(
        [this](bool shown) { OnScreenShown(shown); });
}

void SetCameraFollow::OnDestroy() { m_screenShown.Reset(); }

void SetCameraFollow::OnScreenShown(bool shown) {
    engine::VirtualCamera* camera = m_camera.Get();
    // The subscription stays while the anchor is inactive, so the event can still arrive then and
    // has to be ignored here, as is the screen's closing.
    if (!shown || !camera || !gameObject()->activeInHierarchy()) return;
    camera->transform()->SetPositionAndRotation(transform()->position(), transform()->rotation());
}

void SetCameraFollow::Update() {
    engine::VirtualCamera* camera = m_camera.Get();
    if (!camera) return;
    const GameplaySettings& settings = GameplaySettings::Instance();
    engine::Transform& moved = *camera->transform();
    // With the default share of 0.1, a gap of 10 units shrinks to 9, then 8.1. The clamp keeps a
    // larger setting from carrying the camera past the anchor.
    moved.SetPosition(engine::VectorMath::Lerp(moved.position(), transform()->position(),
                                               engine::Mathf::Clamp01(settings.cameraMoveLerpSpeed)));
    moved.SetRotation(
        engine::QuaternionMath::Slerp(moved.rotation(), transform()->rotation(), settings.cameraRotationLerpSpeed));
}
