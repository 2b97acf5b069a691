#pragma once
// Plays an audio clip, and one-shots of other clips alongside it. Nothing is heard: what can be
// read is what would sound (the clip and its position, the one-shots still sounding, the volume
// the clip would reach the listener at).
//
// Timing. Audio runs on the real clock (unscaled time, sampled once a frame), so the game's time
// scale does not slow it; the pitch does: a clip plays |pitch| times as fast, and at pitch 0 it
// stands still. Play starts the clip from its start (restarting it if it plays) once the delay, in
// samples of a 44,100 Hz clock, has passed; isPlaying is true from Play, through the delay, until
// the clip has run to its end (a looping clip never does), Stop, Pause or a new clip. Pause holds
// the clip and the one-shots, UnPause resumes both, Stop ends both. Disabling the source or
// deactivating its object stops it; it plays nothing until it is active and enabled again (logged).
//
// Volume is clamped to [0, 1] and pitch to [-3, 3]; a value that is not a number is logged and
// refused.

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/engine/MediaAssets.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/audio/AudioMixerGroup.h"
#include "platform/engine/maths/MathTypes.h"

namespace engine {

class AudioSource final : public MonoBehaviour {
public:
    // The rate of the clock Play's delay counts on.
    static constexpr double DELAY_SAMPLE_RATE = 44100.0;

    struct OneShot {
        std::shared_ptr<const AudioClip> clip;
        float volumeScale = 1.0f;
    };

    // Plays the clip once at the position on a new object "One shot audio", which is destroyed when
    // the clip has ended. A missing clip is logged and plays nothing.
    static void PlayClipAtPoint(std::shared_ptr<const AudioClip> clip, const Vector3& position, float volume = 1.0f);

    [[nodiscard]] const std::shared_ptr<const AudioClip>& clip() const noexcept { return m_clip; }
    // Stops the clip that played, if any; one-shots sound on.
    void SetClip(std::shared_ptr<const AudioClip> clip);
    [[nodiscard]] float volume() const noexcept { return m_volume; }
    void SetVolume(float volume);
    [[nodiscard]] float pitch() const noexcept { return m_pitch; }
    void SetPitch(float pitch);
    [[nodiscard]] bool loop() const noexcept { return m_loop; }
    void SetLoop(bool loop) noexcept { m_loop = loop; }
    [[nodiscard]] const AudioMixerGroup& outputAudioMixerGroup() const noexcept { return m_output; }
    void SetOutputAudioMixerGroup(AudioMixerGroup group) { m_output = std::move(group); }

    [[nodiscard]] bool isPlaying() const;
    // Seconds into the clip; 0 unless the clip plays or is paused.
    [[nodiscard]] float time() const;
    // Seeks the clip that plays or is paused (a stopped source starts from the start); a time
    // outside [0, clip length] is logged and refused.
    void SetTime(float seconds);

    // A missing clip plays nothing.
    void Play(std::uint64_t delay = 0);
    void Stop();
    void Pause();
    void UnPause();
    // Plays the clip once at the source's volume times `volumeScale`, mixed in with whatever the
    // source plays. A missing clip, or a scale below 0 or not a number, is logged and plays nothing.
    void PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale = 1.0f);

    // The one-shots sounding now, oldest first.
    [[nodiscard]] std::vector<OneShot> playingOneShots() const;
    // The volume at which the clip would reach the listener: the source's volume through its mixer
    // group and the listener's volume; 0 while it does not play.
    [[nodiscard]] float audibleVolume() const;

protected:
    void OnDisable() override;

private:
    struct Voice {
        OneShot shot;
        double start = 0.0;  // on the playback clock
    };

    // Seconds of sound played: real time times |pitch|, held while paused.
    [[nodiscard]] double PlaybackClock() const;
    // Restarts the playback clock's real-time reference from now, keeping its reading.
    void Rebase();
    [[nodiscard]] double ClipLength() const noexcept;
    // Seconds into the clip, not wrapped for a loop.
    [[nodiscard]] double ClipPosition() const;
    [[nodiscard]] bool ClipSounds() const;
    [[nodiscard]] bool VoiceSounds(const Voice& voice) const;
    // Logs the refusal when the source is inactive or disabled.
    [[nodiscard]] bool CanPlay() const;
    [[nodiscard]] std::string Owner() const;

    std::shared_ptr<const AudioClip> m_clip;
    float m_volume = 1.0f;
    float m_pitch = 1.0f;
    bool m_loop = false;
    AudioMixerGroup m_output;

    double m_clock = 0.0;  // the playback clock's reading at real time m_clockRealTime
    double m_clockRealTime = 0.0;
    bool m_paused = false;

    bool m_clipStarted = false;  // Play was called and neither Stop nor a new clip came since
    double m_clipStart = 0.0;    // playback clock reading at which the clip stood at m_startPosition
    double m_startPosition = 0.0;
    std::vector<Voice> m_oneShots;
};

}  // namespace engine
