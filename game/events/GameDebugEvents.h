#pragma once
// The game's debugging hub: one event, which nothing in the game raises or listens to yet. Sends
// behave as the gameplay hub's do.

#include "platform/engine/Event.h"

class GameDebugEvents {
public:
    GameDebugEvents() = delete;

    [[nodiscard]] static ZRCore::Event<bool>& SplineVisualChangedEvent();
    static void SendSplineVisualChangedEvent(bool b);
};
