#pragma once

#include "platform/engine/Event.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Transform.h"

// Moves its object back along z with every world shift, as the road and the cars move.
class TooMuchZ : public engine::MonoBehaviour {
public:
    // The world shift: offset units back along the world z axis.
    static void ShiftBack(engine::Transform& transform, float offset);

protected:
    void Awake() override;

private:
    ZRCore::Subscription m_tooMuchZ;
};
