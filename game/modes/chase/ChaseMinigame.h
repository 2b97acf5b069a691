#pragma once
// The highway chase: the fleeing car is the stored car; the player's chase car drives after it.
// The chase is lost when its time runs out or the player hits other traffic too often: the
// suspect races away and, a moment later, the game returns to the patrol. A catch fades to the
// helicopter shot of the stopped suspect, counts as the decision CHASE, and after the scene
// transition time completes the stage or returns to the patrol.
//
// Once the player's car has hit or passed the suspect (SetComplete) the timer and the collision
// count stop; once lost, a catch reported later is ignored. Main thread only.

#include <vector>

#include "game/modes/Minigame.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "sdk/settings/HalvornGameSettings.h"

class Car;
class ChopperCam;

class ChaseMinigame : public Minigame {
public:
    // The escaping suspect's speed factor, and the seconds from a lost chase to the patrol.
    static constexpr float SPEED_MULTIPLIER = 6.0f;
    static constexpr float DELAY = 2.0f;

    void StartMinigame() override;
    // Stops the timer and the collision counting.
    void SetComplete() noexcept { m_complete = true; }
    // A hit of traffic other than the suspect; ignored once caught or lost.
    void PlayerCollision();

    [[nodiscard]] bool IsComplete() const noexcept { return m_complete; }
    [[nodiscard]] bool IsFailed() const noexcept { return m_failed; }
    [[nodiscard]] int Collisions() const noexcept { return m_collisionCount; }
    [[nodiscard]] float RunningTime() const noexcept { return m_runningTime; }

protected:
    void Awake() override;
    // The registration step, then the chase starts at once.
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void ReadSettings();
    void Fail();
    engine::Routine EndEscape();
    void OnSuspectCaught();
    void OnFadedIn();
    engine::Routine FinishCatch();
    void ReturnToPatrolView();

    engine::Ref<ChopperCam> m_chopperCam;
    engine::Ref<Car> m_car;
    float m_runningTime = 0.0f;
    bool m_complete = false;
    bool m_failed = false;
    bool m_caught = false;
    int m_collisionCount = 0;
    ZRVorna::ChaseSettings m_chaseSettings;
    std::vector<ZRCore::Subscription> m_subscriptions;
};
