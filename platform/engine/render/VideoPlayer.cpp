/*
 * Keeps a playback clock for a video of which nothing is drawn. While the player is enabled, Tick
 * runs on each afterUpdate event and moves m_time on if the state is Playing. The current source's
 * length decides whether there is an end to wrap at or stop on.
 */
#include "platform/engine/render/VideoPlayer.h"

#include <cmath>
#include <limits>
#include <utility>

#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Time.h"
#include "platform/engine/render/ValueCheck.h"

namespace engine {

void VideoPlayer::SetClip(std::shared_ptr<VideoClip> clip) {
    m_source = VideoSource::VideoClip;
    m_clip = std::move(clip);
    Rewind();
}

void VideoPlayer::SetUrl(std::string url) {
    m_source = VideoSource::Url;
    m_url = std::move(url);
    Rewind();
}

void VideoPlayer::SetTime(double seconds) {
    const double end = length() > 0.0 ? length() : std::numeric_limits<double>::max();
    if (detail::AcceptsValue("VideoPlayer on '" + name() + "'", "time", seconds, 0.0, end)) m_time = seconds;
}

double VideoPlayer::length() const noexcept {
    return m_source == VideoSource::VideoClip && m_clip ? m_clip->length : 0.0;
}

void VideoPlayer::Play() {
    if (!isActiveAndEnabled()) {
        Debug::LogWarning("VideoPlayer on '" + name() + "' cannot play while it is inactive or disabled; ignored.");
        return;
    }
    if (isPlaying()) return;
    // A video that ran out keeps its time at the length, so without this rewind it would end again
    // on its next tick.
    if (AtEnd()) Rewind();
    m_state = State::Playing;
    m_playFrame = Time::frameCount();
}

void VideoPlayer::Pause() {
    if (isPlaying()) m_state = State::Paused;
}

void VideoPlayer::Stop() {
    m_state = State::Stopped;
    Rewind();
}

void VideoPlayer::OnEnable() {
    m_afterUpdate = Engine::afterUpdate().Subscribe([this] { Tick(); });
    if (m_playOnAwake) Play();
}

void VideoPlayer::OnDisable() {
    m_afterUpdate.Reset();
    Stop();
}

void VideoPlayer::Rewind() noexcept { m_time = 0.0; }

bool VideoPlayer::AtEnd() const noexcept { return length() > 0.0 && m_time >= length(); }

void VideoPlayer::Tick() {
    if (!isPlaying() || Time::frameCount() == m_playFrame) return;
    m_time += Time::unscaledDeltaTime();
    if (!AtEnd()) return;
    if (m_looping) {
        // The overshoot is kept: with length 2, a time of 4.5 becomes 0.5, and the event is raised
        // once, not twice.
        m_time = std::fmod(m_time, length());
    } else {
        m_time = length();
        m_state = State::Stopped;
    }
    // Raised last, so a handler sees the settled time and state, and its own Play or SetTime is
    // not overwritten here.
    m_loopPointReached.Invoke(*this);
}

}  // namespace engine
