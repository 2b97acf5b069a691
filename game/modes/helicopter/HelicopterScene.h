#pragma once
// The helicopter chase's scene (LevelManager::VIP_SCENE). Its root holds the play mode, the
// signal receiver of the start and end timelines and the spawner of the far-off scenery; below it
// stand the three chase timelines and the chase set, hidden until the chase starts: the fleeing
// car (tagged "Player", which the crosshair looks for) and the helicopter's camera rig, whose
// receiver takes the loop timeline's signal.

#include <string_view>

class HelicopterScene {
public:
    static constexpr std::string_view CAR_ANIMATOR = "Animators/HelicopterChaseCar";
    static constexpr std::string_view ENVIRONMENT = "Helicopter/Environment";
    // The signals the timelines send.
    static constexpr std::string_view START_ENDED_SIGNAL = "StartEnded";
    static constexpr std::string_view LOOP_END_SIGNAL = "LoopEnd";
    static constexpr std::string_view SUSPECT_STOPPED_SIGNAL = "SuspectStopped";

    HelicopterScene() = delete;

    // Also registers the chase screen's templates. Registering again replaces the earlier builders.
    static void Register();
};
