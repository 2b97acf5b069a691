#pragma once
// A stand-in driver that sits in the scene except during a highway chase. It listens from its
// creation to its destruction, so it comes back after a chase although its object was inactive.
// Main thread only.

#include "game/common/MinigameType.h"
#include "platform/engine/Event.h"
#include "platform/engine/MonoBehaviour.h"

class DummyDriver : public engine::MonoBehaviour {
protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnMinigameStarted(MinigameType type);

    ZRCore::Subscription m_minigameStarted;
};
