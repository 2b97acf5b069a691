#pragma once
// Plays a clip once on the effects channel, for UI and animation events of its template.

#include <vector>

#include "platform/engine/MonoBehaviour.h"
#include "sdk/services/Audio/AudioClipReference.h"

class PlayOneShotAudio : public engine::MonoBehaviour {
public:
    void SetAudio(ZRAudio::AudioClipReference audio) { m_audio = std::move(audio); }
    void SetAudioArray(std::vector<ZRAudio::AudioClipReference> audioArray) { m_audioArray = std::move(audioArray); }

    void Play();
    // A clip of the array drawn uniformly; an empty array is logged and plays nothing.
    void PlayRandom();

private:
    ZRAudio::AudioClipReference m_audio;
    std::vector<ZRAudio::AudioClipReference> m_audioArray;
};
