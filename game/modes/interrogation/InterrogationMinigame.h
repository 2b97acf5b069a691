#pragma once
// The interrogation play mode: the car the patrol stopped is parked in a roadside set, the camera
// walks up to the driver's window, the driver turns to the officer and reacts to what he has done,
// and the screen offers the decisions. Each decision first gives the interstitial a chance, then
// plays the driver's reaction, scores the decision and raises the player-choice event that fills
// the progress bar. Once the reaction has ended and the scene transition time has passed, the
// stage completes if the bar is full; otherwise the game returns to the patrol.
//
// Index: set-up (Awake, Start, StartMinigame, Config); the driver's reaction; the camera follow
// (Update); the decision; the end of the play mode. Main thread only.

#include <functional>

#include "game/common/PlayerChoice.h"
#include "game/modes/Minigame.h"
#include "game/patrol/drivers/CharacterController.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"

namespace engine {
class GameObject;
class Transform;
class VirtualCamera;
}  // namespace engine

class Car;
class Driver;

class InterrogationMinigame : public Minigame {
public:
    // Added to the head's height for the camera's attach point.
    static constexpr float HEIGHT_OFFSET = 0.0f;
    // Seconds after a drive-off until the camera stops following the driver.
    static constexpr float TIME_FOLLOWTIME = 1.0f;

    // Scene settings: where the car parks, the x and z of the camera's attach point, the attach
    // point the camera follows, the light of sunset and night, and the parent of the theme's set.
    void SetCarSpawn(engine::Transform* carSpawn) noexcept { m_carSpawn = carSpawn; }
    void SetCameraPosition(engine::Transform* cameraPosition) noexcept { m_cameraPosition = cameraPosition; }
    void SetCameraAttach(engine::Transform* cameraAttach) noexcept { m_cameraAttach = cameraAttach; }
    void SetNightLight(engine::GameObject* nightLight) noexcept { m_nightLight = nightLight; }
    void SetSceneSpawn(engine::Transform* sceneSpawn) noexcept { m_sceneSpawn = sceneSpawn; }

    // The screen and the start event, the interrogation camera, the stored car parked and walked
    // up to, and the idling engine in place of the driving sounds.
    void StartMinigame() override;

    // A decision of the interrogation screen, or of the licence check on top of it; decisions of
    // the other play modes are ignored.
    void GameplayEvents_HandUIButtonPress(PlayerChoice type, ::MinigameType minigameType);
    // The steps of the end of the play mode.
    void ReportActionComplete();
    void CompleteMiniGame();
    void BeforeEndIntFinished();
    void StopCameraFollow();

    [[nodiscard]] Car* SpawnedCar() const noexcept { return m_spawnedCar.Get(); }
    [[nodiscard]] CharacterController* SpawnedCharacter() const noexcept { return m_spawnedCharacter.Get(); }
    [[nodiscard]] engine::VirtualCamera* TargetCam() const noexcept { return m_targetCam.Get(); }
    [[nodiscard]] PlayerChoice Choice() const noexcept { return m_choice; }
    [[nodiscard]] bool CameraFollow() const noexcept { return m_cameraFollow; }

protected:
    // Subscribes to the decisions and builds the set.
    void Awake() override;
    // The registration step, then the play mode starts at once.
    void Start() override;
    // In place of the base's step: the camera keeps looking at the driver.
    void Update() override;
    void OnDestroy() override;

private:
    void BuildSet();
    void Config(Car* car);
    void PlaceCamera();
    void SetCharacterToLookAtCop();
    void StartCharacterReact();
    engine::Routine CharacterReact();
    void Decide(PlayerChoice type, ::MinigameType minigameType);
    void TicketWritten();
    // The car leaves, and the camera stops following the driver a moment later.
    void DriveOff();
    // Plays on the seated driver; without one the callback runs at once, so the flow goes on.
    void PlayCharacter(CharacterController::PlayOperation play, CharacterController::Callback onComplete = {});
    // A step of this play mode as a callback held elsewhere (the ads, the animators): it does
    // nothing once the play mode has gone with its scene.
    [[nodiscard]] std::function<void()> Step(void (InterrogationMinigame::*step)());
    [[nodiscard]] Driver* DriverData() const;
    engine::Routine StopCameraFollowAfter(float seconds);
    engine::Routine CompleteAfter(float seconds);

    engine::Ref<engine::Transform> m_carSpawn;
    engine::Ref<engine::Transform> m_cameraPosition;
    engine::Ref<engine::Transform> m_cameraAttach;
    engine::Ref<engine::GameObject> m_nightLight;
    engine::Ref<engine::Transform> m_sceneSpawn;
    engine::Ref<Car> m_spawnedCar;
    engine::Ref<CharacterController> m_spawnedCharacter;
    engine::Ref<engine::VirtualCamera> m_targetCam;
    PlayerChoice m_choice = PlayerChoice::NONE;
    bool m_cameraFollow = true;
    ZRCore::Subscription m_buttonPress;
};
