#pragma once
// Plays a video clip or an address. Nothing is shown: what can be read is the playback state and
// time, and loopPointReached tells when the end is reached.
//
// Timing. A playing video advances once per frame, after Update and the routines
// (Engine::afterUpdate), by the frame's unscaled delta time: video runs on the real clock, so the
// game's time scale does not slow it. The frame in which Play is called does not advance it.
// Reaching the end of a clip of known length (a clip's length above 0) raises loopPointReached:
// a looping video carries on from the start (raised in every frame that passes the end), any
// other stops there with its time at the end. An address, or a clip of length 0, has no end to reach.
//
// With playOnAwake (on by default) the video plays each time the player becomes active and
// enabled; deactivating or disabling it stops it. Play on an inactive player is logged and ignored.

#include <memory>
#include <string>

#include "platform/engine/Event.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/render/VideoClip.h"

namespace engine {

enum class VideoSource { VideoClip, Url };

class VideoPlayer final : public MonoBehaviour {
public:
    VideoPlayer() = default;

    [[nodiscard]] VideoSource source() const noexcept { return m_source; }
    [[nodiscard]] const std::shared_ptr<VideoClip>& clip() const noexcept { return m_clip; }
    [[nodiscard]] const std::string& url() const noexcept { return m_url; }
    // Setting a clip or an address makes it the source and rewinds; playback goes on if it ran.
    void SetClip(std::shared_ptr<VideoClip> clip);
    void SetUrl(std::string url);

    [[nodiscard]] bool isLooping() const noexcept { return m_looping; }
    void SetIsLooping(bool looping) noexcept { m_looping = looping; }
    [[nodiscard]] bool playOnAwake() const noexcept { return m_playOnAwake; }
    void SetPlayOnAwake(bool playOnAwake) noexcept { m_playOnAwake = playOnAwake; }

    [[nodiscard]] bool isPlaying() const noexcept { return m_state == State::Playing; }
    [[nodiscard]] bool isPaused() const noexcept { return m_state == State::Paused; }
    // Seconds into the source.
    [[nodiscard]] double time() const noexcept { return m_time; }
    // From 0 to the clip's length (any time at or above 0 for a source without a length); anything
    // else is logged and refused.
    void SetTime(double seconds);
    // The clip's length in seconds; 0 when the source has none.
    [[nodiscard]] double length() const noexcept;

    // From the start after Stop or after a non-looping video has ended, else from where it stands.
    void Play();
    // Keeps the time; Play resumes there.
    void Pause();
    // Rewinds to the start.
    void Stop();

    [[nodiscard]] ZRCore::Event<VideoPlayer&>& loopPointReached() noexcept { return m_loopPointReached; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    enum class State { Stopped, Playing, Paused };

    void Rewind() noexcept;
    void Tick();
    [[nodiscard]] bool AtEnd() const noexcept;

    VideoSource m_source = VideoSource::VideoClip;
    std::shared_ptr<VideoClip> m_clip;
    std::string m_url;
    bool m_looping = false;
    bool m_playOnAwake = true;
    State m_state = State::Stopped;
    double m_time = 0.0;
    int m_playFrame = -1;  // the frame Play was called in, which does not advance the video
    ZRCore::Event<VideoPlayer&> m_loopPointReached;
    ZRCore::Subscription m_afterUpdate;
};

}  // namespace engine
