#pragma once
// A group of an audio mixer: where a source's sound is mixed. A handle that keeps its mixer
// loaded; the default one names no group (a source with it goes straight to the listener).

#include <cstddef>
#include <memory>
#include <string>
#include <utility>

namespace engine {

class AudioMixer;

class AudioMixerGroup {
public:
    AudioMixerGroup() = default;

    [[nodiscard]] explicit operator bool() const noexcept { return m_mixer != nullptr; }
    // Empty for no group.
    [[nodiscard]] const std::string& name() const noexcept;
    [[nodiscard]] const std::shared_ptr<AudioMixer>& audioMixer() const noexcept { return m_mixer; }
    // The factor by which the group and its parents scale the sound passing through them now;
    // 1 for no group.
    [[nodiscard]] float gain() const;

    [[nodiscard]] bool operator==(const AudioMixerGroup&) const noexcept = default;

private:
    friend class AudioMixer;
    AudioMixerGroup(std::shared_ptr<AudioMixer> mixer, std::size_t index) noexcept
        : m_mixer(std::move(mixer)), m_index(index) {}

    std::shared_ptr<AudioMixer> m_mixer;
    std::size_t m_index = 0;
};

}  // namespace engine
