#pragma once
// The listener's master volume: every source is heard at its own volume times this one.

namespace engine {

class AudioListener {
public:
    AudioListener() = delete;

    [[nodiscard]] static float volume() noexcept;
    // Clamped to [0, 1]; a value that is not a number is logged and refused.
    static void SetVolume(float volume);
};

}  // namespace engine
