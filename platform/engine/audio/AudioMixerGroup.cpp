/*
 * Looks the group up in its mixer by index; without a mixer, name() refers to a static string that
 * outlives the call.
 */
#include "platform/engine/audio/AudioMixerGroup.h"

#include "platform/engine/audio/AudioMixer.h"

namespace engine {

namespace {
const std::string NO_NAME;
}

const std::string& AudioMixerGroup::name() const noexcept { return m_mixer ? m_mixer->groups[m_index].name : NO_NAME; }

float AudioMixerGroup::gain() const { return m_mixer ? m_mixer->Gain(m_index) : 1.0f; }

}  // namespace engine
