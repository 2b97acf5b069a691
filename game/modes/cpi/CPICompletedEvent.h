#pragma once
// The end of an ad-creative capture: a timeline signal or an animation event of the scene calls
// TriggerCompleteEvent, and every capture component that listens to CPILevelComplete ends its
// part. Main thread only.

#include "platform/engine/Event.h"
#include "platform/engine/MonoBehaviour.h"

class CPICompletedEvent : public engine::MonoBehaviour {
public:
    using BasicDelegate = ZRCore::Event<>;

    [[nodiscard]] static BasicDelegate& CPILevelComplete();
    static void SendLevelCompleteEvent();

    // Bound to a timeline signal or an animation event in the scene.
    void TriggerCompleteEvent();
};
