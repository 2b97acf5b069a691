#pragma once

#include <cstdint>

#include "game/modes/IPausable.h"
#include "platform/engine/MonoBehaviour.h"

// A car on the patrol road. This declares what the game flow, the road and the hand-over rely on;
// the traffic car's driving, lanes and reactions are added by the traffic part, and until then a
// car has nothing to pause.
class Car : public engine::MonoBehaviour, public IPausable {
public:
    enum class State : std::int32_t { FORWARD, STOP, LET_GO, FOLLOW, DRIVE_OFF };

    void Play() override {}
    void Pause() override {}
};
