/*
 * Runs the helicopter as a chain of game events. The game-started handler starts the looped sound,
 * the intro animation and FadeIn; the intro's callback sends VIPReady, which comes back through
 * the subscription to OnVIPReady and switches the camera. VIPNoThanks starts the outro and
 * FadeOut. Both fades step once a frame and read the same animator, so each is started after its
 * animation has been asked for.
 */
#include "game/modes/helicopter/ChopperIntro.h"

#include "game/audio/AudioPlayer.h"
#include "game/cameras/CameraManager.h"
#include "game/config/GameplaySettings.h"
#include "game/events/GameplayEvents.h"
#include "game/facade/Zarrow.h"
#include "game/levels/LevelManager.h"
#include "game/patrol/CarManager.h"
#include "game/patrol/PlayerCar.h"
#include "platform/engine/Transform.h"
#include "platform/engine/cameras/VirtualCamera.h"
#include "sdk/core/UI/AnimatorHelper.h"
#include "sdk/economy/Events/GameCoreEvents.h"

namespace {

using Location = CameraManager::CameraLocation;
constexpr auto HELICOPTER_CHANNEL = AudioPlayer::Channels::CHANNEL_SFX2;

void ChangeCam(Location location) {
    if (CameraManager::Exist()) CameraManager::Instance()->ChangeCam(location);
}

void SetHelicopterVolume(float volume) { Zarrow::SetChannelVolume(static_cast<int>(HELICOPTER_CHANNEL), volume); }

bool IsVIPLevel() { return LevelManager::Exist() && LevelManager::Instance()->IsVIPLevel(); }

}  // namespace

void ChopperIntro::Awake() {
    m_gameStarted = ZRGameCore::Events::GameCoreEvents::GameStarted().Subscribe([this] { OnGameStarted(); });
    m_vipNoThanks = GameplayEvents::VIPNoThanks().Subscribe([this] { OnVIPNoThanks(); });
    m_vipReady = GameplayEvents::VIPReady().Subscribe([this] { OnVIPReady(); });
}

void ChopperIntro::Start() {
    if (!CameraManager::Exist()) return;
    if (engine::VirtualCamera* camera = CameraManager::Instance()->GetCamera(Location::VIP_SELL)) {
        camera->SetLookAt(m_camLookAt.Get());
        camera->SetFollow(m_camLookAt.Get());
    }
}

void ChopperIntro::OnDestroy() {
    m_gameStarted.Reset();
    m_vipNoThanks.Reset();
    m_vipReady.Reset();
}

// Only the position is copied, so the car's turns leave the helicopter's rotation alone; without a
// player car it stays where it was.
void ChopperIntro::Update() {
    if (const PlayerCar* player = CarManager::GetCurrentPlayerCar())
        transform()->SetPosition(player->transform()->position());
}

void ChopperIntro::OnGameStarted() {
    if (!IsVIPLevel()) return;
    if (const auto* sounds = AudioPlayer::SoundList())
        AudioPlayer::PlayClip(sounds->Helicopter, HELICOPTER_CHANNEL, true);
    if (AnimatorHelper* animator = m_animator.Get())
        animator->Play(ANIM_INTRO, [] { GameplayEvents::SendVIPReadyEvent(); });
    StartCoroutine(FadeIn());
}

void ChopperIntro::OnVIPReady() {
    GameplayEvents::SendForceCarsToSameSpeed(true, GameplaySettings::Instance().defaultPlayerSpeed);
    ChangeCam(Location::VIP_SELL);
}

void ChopperIntro::OnVIPNoThanks() {
    ChangeCam(Location::CAR_PATROL);
    if (AnimatorHelper* animator = m_animator.Get()) animator->Play(ANIM_OUTRO);
    StartCoroutine(FadeOut());
    if (LevelManager::Exist()) LevelManager::Instance()->SetIsVIPLevel(false);
}

// Without an animator this answers 1, the end of an animation, so FadeIn goes to full volume in
// one step and FadeOut goes silent and stops.
float ChopperIntro::NormalisedTime() const {
    const AnimatorHelper* animator = m_animator.Get();
    return animator ? animator->GetCurrentStateNormalisedTime(0) : 1.0f;
}

engine::Routine ChopperIntro::FadeIn() {
    // The animator takes up the intro at the end of this frame; until then it still answers the
    // state before it, whose time says nothing about the intro.
    co_await engine::NextFrame{};
    // The level never falls: times 0.4 and 0.7 set those volumes, while 0.1 after 0.7 can only
    // come from the next state and ends the fade.
    float level = 0.0f;
    while (level < 1.0f) {
        const float time = NormalisedTime();
        // The intro has ended and the hover begun.
        if (time < level) co_return;
        level = time;
        SetHelicopterVolume(level);
        co_await engine::NextFrame{};
    }
}

engine::Routine ChopperIntro::FadeOut() {
    // The wait matters here too: a time of 1 read from the state before the outro would give level
    // 0 and cut the sound at once.
    co_await engine::NextFrame{};
    float level = 1.0f;
    while (level > 0.0f) {
        level = 1.0f - NormalisedTime();
        SetHelicopterVolume(level);
        co_await engine::NextFrame{};
    }
    // Stop comes before the volume goes back to 1, or the loop would be heard at full volume
    // again; the reset leaves the channel audible for its next clip.
    AudioPlayer::Stop(HELICOPTER_CHANNEL);
    SetHelicopterVolume(1.0f);
}
