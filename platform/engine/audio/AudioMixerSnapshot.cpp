/*
 * Checks a request made on a snapshot handle and passes it by index to the mixer that holds the
 * snapshot.
 */
#include "platform/engine/audio/AudioMixerSnapshot.h"

#include <cmath>

#include <fmt/format.h>

#include "platform/engine/Debug.h"
#include "platform/engine/audio/AudioMixer.h"

namespace engine {

namespace {
const std::string NO_NAME;
}

const std::string& AudioMixerSnapshot::name() const noexcept {
    return m_mixer ? m_mixer->snapshots[m_index].name : NO_NAME;
}

void AudioMixerSnapshot::TransitionTo(float timeToReach) const {
    if (!m_mixer) {
        Debug::LogWarning("AudioMixerSnapshot: TransitionTo on no snapshot; ignored.");
        return;
    }
    // Refuses infinity as well as NaN; a negative time passes, and the mixer then changes at once.
    if (!std::isfinite(timeToReach)) {
        Debug::LogError(
            fmt::format("AudioMixerSnapshot '{}': a transition cannot last {} s; ignored.", name(), timeToReach));
        return;
    }
    m_mixer->TransitionTo(m_index, timeToReach);
}

}  // namespace engine
