#pragma once
// The standard click of every button press: after each frame's updates, when the pointer went
// down and the event system's selection is a UI control, the sound catalogue's AutoButton clip
// plays once on the effects channel. Sound effects switched off, no such clip, or a control
// tagged DONT_TRIGGER_AUTO_SOUND_TAG make no click. One per UI canvas.

#include <string_view>

#include "platform/engine/MonoBehaviour.h"

class AudioAutoButton : public engine::MonoBehaviour {
public:
    static constexpr std::string_view DONT_TRIGGER_AUTO_SOUND_TAG = "DontTriggerAutoButtonSound";

protected:
    void LateUpdate() override;
};
