/*
 * Defines the debug hub's one event and forwards its flag unchanged.
 */
#include "game/events/GameDebugEvents.h"

#include "sdk/economy/Events/HubEvent.h"

ZR_HUB_EVENT(GameDebugEvents, SplineVisualChangedEvent, bool)

void GameDebugEvents::SendSplineVisualChangedEvent(bool b) { SplineVisualChangedEvent().Invoke(b); }
