#pragma once
// A screen toggle's handler: the listener hears everything while the SDK's sound-effects switch is
// on, and nothing while it is off or there is no audio manager.

#include "platform/engine/MonoBehaviour.h"

class MuteAudio : public engine::MonoBehaviour {
public:
    void OnTogglePressed();
};
