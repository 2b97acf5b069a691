#pragma once
// A snapshot of an audio mixer: a set of group volumes the mixer can move to. A handle that keeps
// its mixer loaded; the default one names no snapshot.

#include <cstddef>
#include <memory>
#include <string>
#include <utility>

namespace engine {

class AudioMixer;

class AudioMixerSnapshot {
public:
    AudioMixerSnapshot() = default;

    [[nodiscard]] explicit operator bool() const noexcept { return m_mixer != nullptr; }
    // Empty for no snapshot.
    [[nodiscard]] const std::string& name() const noexcept;
    [[nodiscard]] const std::shared_ptr<AudioMixer>& audioMixer() const noexcept { return m_mixer; }
    // Moves the mixer to this snapshot over `timeToReach` seconds of real time, at once for 0 or
    // less. Logged and ignored on no snapshot or a time that is not a number.
    void TransitionTo(float timeToReach) const;

    [[nodiscard]] bool operator==(const AudioMixerSnapshot&) const noexcept = default;

private:
    friend class AudioMixer;
    AudioMixerSnapshot(std::shared_ptr<AudioMixer> mixer, std::size_t index) noexcept
        : m_mixer(std::move(mixer)), m_index(index) {}

    std::shared_ptr<AudioMixer> m_mixer;
    std::size_t m_index = 0;
};

}  // namespace engine
