#pragma once
// Applies the game's sound switch to the mixer before its first frame and after every settings
// update: sound plays when the remote sound-effects switch allows it and the player's saved switch
// is on. Until core settings exist the remote switch does not forbid, as for the SDK's own audio.

#include "platform/engine/Event.h"
#include "platform/engine/MonoBehaviour.h"

class AudioController : public engine::MonoBehaviour {
protected:
    void Awake() override;
    void Start() override;

private:
    // The mixer's volume from the two switches.
    static void ApplySoundSwitch();

    ZRCore::Subscription m_settingsUpdated;
};
