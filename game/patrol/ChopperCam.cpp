/*
 * Switches a virtual camera between the helicopter shot and the in-car view. Enable picks the
 * mode: turning it on stops two audio channels and aims at the stored car, turning it off writes
 * the in-car values once. While it is on, Update rewrites the shot each frame from the tuning.
 * Both paths end in SetShot, which does nothing without a camera.
 */
#include "game/patrol/ChopperCam.h"

#include "game/audio/AudioPlayer.h"
#include "game/config/GameplaySettings.h"
#include "game/events/GameplayEvents.h"
#include "game/facade/Zarrow.h"
#include "game/patrol/Car.h"
#include "game/patrol/HandOverManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/cameras/VirtualCamera.h"
#include "sdk/settings/VornaGameSettings.h"

void ChopperCam::Awake() {
    m_camera = GetComponent<engine::VirtualCamera>();
    m_minigameStarted = GameplayEvents::MinigameStarted().Subscribe([this](MinigameType type) {
        if (type == MinigameType::PATROL) Enable(false);
    });
}

// The handler captures this, so the subscription must not outlive the component.
void ChopperCam::OnDestroy() { m_minigameStarted.Reset(); }

void ChopperCam::Enable(bool enable) {
    m_enabled = enable;
    if (enable) {
        AudioPlayer::Stop(AudioPlayer::Channels::CHANNEL_DRIVING);
        AudioPlayer::Stop(AudioPlayer::Channels::CHANNEL_BACKGROUND);
        Car* suspect = HandOverManager::Exist() ? HandOverManager::Instance()->StoredCar() : nullptr;
        // With no manager or no stored car the look-at target is cleared, so an earlier target is
        // not kept.
        if (engine::VirtualCamera* camera = m_camera.Get()) camera->SetLookAt(suspect ? suspect->transform() : nullptr);
        return;
    }
    const auto settings = Zarrow::GetGameSettings();
    // Missing settings give 0, which SetShot takes as leaving the lens alone; the offset and shake
    // are still zeroed.
    const float inCarFOV = settings ? settings->halvornGameSettings.chaseSettings.inCarFOV : 0.0f;
    SetShot(inCarFOV, engine::Vector3(0.0f), 0.0f);
}

void ChopperCam::Update() {
    if (!m_enabled) return;
    const GameplaySettings& settings = GameplaySettings::Instance();
    SetShot(settings.chopperFOV, settings.chopperCamOffset, settings.chopperCamShake);
}

void ChopperCam::SetShot(float fieldOfView, const engine::Vector3& followOffset, float shake) {
    engine::VirtualCamera* camera = m_camera.Get();
    if (!camera) return;
    // A field of view the lens refuses (none set in the tuning) keeps the lens as it is.
    if (fieldOfView > 0.0f) {
        // The lens is copied, changed and set back whole, so its other values survive.
        engine::LensSettings lens = camera->lens();
        lens.fieldOfView = fieldOfView;
        camera->SetLens(lens);
    }
    camera->SetFollowOffset(followOffset);
    // A camera without noise gains it only for a non-zero shake; disabling the shot on such a
    // camera adds nothing.
    if (engine::NoiseSettings* noise = camera->noise())
        noise->amplitudeGain = shake;
    else if (shake != 0.0f)
        camera->AddNoise().amplitudeGain = shake;
}
