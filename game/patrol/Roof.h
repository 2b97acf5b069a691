#pragma once
// The patrol car's roof, hidden in the first-person view of the chase.

#include "platform/engine/Event.h"
#include "platform/engine/MonoBehaviour.h"

class Roof : public engine::MonoBehaviour {
protected:
    void Awake() override;
    void OnDestroy() override;

private:
    ZRCore::Subscription m_firstPersonEvent;
};
