/*
 * The base class starts between the camera switch and the timelines, and a missing camera manager
 * or timeline controller merely skips its own step.
 */
#include "game/modes/story/PoliceStoryMinigame.h"

#include "game/cameras/CameraManager.h"
#include "game/modes/story/TimelinesController.h"

void PoliceStoryMinigame::StartMinigame() {
    if (CameraManager::Exist()) CameraManager::Instance()->SwitchCameraUpdate(false);
    Minigame::StartMinigame();
    if (TimelinesController* timelines = m_timelinesController.Get()) timelines->StartTimeline();
}
