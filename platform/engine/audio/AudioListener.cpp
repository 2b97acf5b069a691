/*
 * Holds one master volume for the whole process, starting at 1, and replaces it only when the
 * check yields a value.
 */
#include "platform/engine/audio/AudioListener.h"

#include "platform/engine/audio/AudioSettingCheck.h"

namespace engine {

namespace {
float s_volume = 1.0f;
}

float AudioListener::volume() noexcept { return s_volume; }

void AudioListener::SetVolume(float volume) {
    if (const auto accepted = detail::ClampedAudioSetting("AudioListener", "volume", volume, 0.0f, 1.0f))
        s_volume = *accepted;
}

}  // namespace engine
