#pragma once
// The story play mode: on the play tap it puts the cameras on per-frame updates, shows the story
// screen and starts the scene's timeline player. Main thread only.

#include "game/modes/Minigame.h"
#include "platform/engine/Ref.h"

class TimelinesController;

class PoliceStoryMinigame : public Minigame {
public:
    // Scene setting.
    void SetTimelinesController(TimelinesController* controller) noexcept { m_timelinesController = controller; }

    void StartMinigame() override;

private:
    engine::Ref<TimelinesController> m_timelinesController;
};
