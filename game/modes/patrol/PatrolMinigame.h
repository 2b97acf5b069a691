#pragma once

#include "game/modes/Minigame.h"
#include "platform/engine/Ref.h"

class CarManager;
class RoadManager;

// The patrol play mode's shell: it shows the patrol camera, once registered it lays the road and
// starts the traffic with its driving sound; the patrol itself starts on the start screen's play
// tap. Its scene stays loaded between play modes.
class PatrolMinigame : public Minigame {
public:
    // Scene settings.
    void SetRoadManager(RoadManager* roadManager) noexcept { m_roadManager = roadManager; }
    void SetCarManager(CarManager* carManager) noexcept { m_carManager = carManager; }

    void StartMinigame() override;
    void CleanUp() override;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    engine::Ref<RoadManager> m_roadManager;
    engine::Ref<CarManager> m_carManager;
};
