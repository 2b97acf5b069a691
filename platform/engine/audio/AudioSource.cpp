/*
 * Works out what would sound from a few stored numbers. Play and PlayOneShot store a start reading
 * of the playback clock, which runs at real time times |pitch|; queries such as isPlaying and time
 * compare it with the clock's present reading, so a clip ends without any code running at its end.
 * The clock itself is kept as a reading and the real time it was taken at. A change of pitch or a
 * pause must first bank the elapsed part through Rebase.
 */
#include "platform/engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include <fmt/format.h>

#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/engine/audio/AudioListener.h"
#include "platform/engine/audio/AudioSettingCheck.h"
#include "platform/engine/render/ValueCheck.h"

namespace engine {

namespace {

constexpr float MAX_PITCH = 3.0f;
// The engine keeps a one-shot object alive for at least this share of its clip at time scale 0.
constexpr float MIN_DESTROY_TIME_SCALE = 0.01f;

[[nodiscard]] double RealTime() noexcept { return Time::unscaledTimeAsDouble(); }

}  // namespace

void AudioSource::PlayClipAtPoint(std::shared_ptr<const AudioClip> clip, const Vector3& position, float volume) {
    if (!clip) {
        Debug::LogError("AudioSource.PlayClipAtPoint was called with no clip; nothing plays.");
        return;
    }
    GameObject* object = GameObject::Create("One shot audio");
    object->transform()->SetPosition(position);
    auto* source = object->AddComponent<AudioSource>();
    // The length has to be read before the move below leaves clip empty. A 4 s clip at time scale
    // 0.5 gets a lifetime of 2, and at scale 0 one of 0.04.
    const float lifetime = clip->length * std::max(Time::timeScale(), MIN_DESTROY_TIME_SCALE);
    source->SetClip(std::move(clip));
    source->SetVolume(volume);
    source->Play();
    Destroy(object, lifetime);
}

void AudioSource::SetClip(std::shared_ptr<const AudioClip> clip) {
    m_clip = std::move(clip);
    m_clipStarted = false;
}

void AudioSource::SetVolume(float volume) {
    if (const auto accepted = detail::ClampedAudioSetting(Owner(), "volume", volume, 0.0f, 1.0f)) m_volume = *accepted;
}

void AudioSource::SetPitch(float pitch) {
    const auto accepted = detail::ClampedAudioSetting(Owner(), "pitch", pitch, -MAX_PITCH, MAX_PITCH);
    if (!accepted) return;
    // Must come before the new pitch is stored, or sound already played would be counted again at
    // the new speed: 10 s at pitch 1 would jump to 20 at pitch 2.
    Rebase();
    m_pitch = *accepted;
}

bool AudioSource::isPlaying() const { return !m_paused && ClipSounds(); }

float AudioSource::time() const {
    if (!ClipSounds()) return 0.0f;
    const double position = ClipPosition();
    return static_cast<float>(m_loop && ClipLength() > 0.0 ? std::fmod(position, ClipLength()) : position);
}

void AudioSource::SetTime(float seconds) {
    if (!detail::AcceptsValue(Owner(), "time", seconds, 0.0, ClipLength()) || !ClipSounds()) return;
    m_startPosition = seconds;
    // During Play's delay the start still lies ahead and is kept, so a seek does not cut the delay
    // short. Otherwise the clip stands at the new position from now on.
    m_clipStart = std::max(m_clipStart, PlaybackClock());
}

void AudioSource::Play(std::uint64_t delay) {
    if (!m_clip || !CanPlay()) return;
    UnPause();
    m_clipStarted = true;
    m_startPosition = 0.0;
    // 22,050 samples are 0.5 s; at pitch 2 that is 1.0 on the playback clock, which again passes
    // in 0.5 s of real time.
    m_clipStart = PlaybackClock() + static_cast<double>(delay) / DELAY_SAMPLE_RATE * std::abs(m_pitch);
}

void AudioSource::Stop() {
    m_clipStarted = false;
    m_oneShots.clear();
    UnPause();
}

void AudioSource::Pause() {
    if (m_paused) return;
    Rebase();
    m_paused = true;
}

void AudioSource::UnPause() {
    if (!m_paused) return;
    // Moves the reference to now, so that the time spent paused is not added to the clock.
    m_clockRealTime = RealTime();
    m_paused = false;
}

void AudioSource::PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale) {
    if (!CanPlay()) return;
    if (!clip) {
        Debug::LogError(Owner() + ": PlayOneShot was called with no clip; nothing plays.");
        return;
    }
    if (!std::isfinite(volumeScale) || volumeScale < 0.0f) {
        Debug::LogError(
            fmt::format("{}: a one-shot cannot play at volume scale {}; nothing plays.", Owner(), volumeScale));
        return;
    }
    // Ended voices stay listed until the next one-shot or Stop; playingOneShots only skips them.
    std::erase_if(m_oneShots, [this](const Voice& voice) { return !VoiceSounds(voice); });
    // On a paused source the clock is held, so the new one-shot begins to sound at UnPause.
    m_oneShots.push_back({{std::move(clip), volumeScale}, PlaybackClock()});
}

std::vector<AudioSource::OneShot> AudioSource::playingOneShots() const {
    std::vector<OneShot> playing;
    if (m_paused) return playing;
    for (const Voice& voice : m_oneShots)
        if (VoiceSounds(voice)) playing.push_back(voice.shot);
    return playing;
}

float AudioSource::audibleVolume() const {
    return isPlaying() ? m_volume * m_output.gain() * AudioListener::volume() : 0.0f;
}

void AudioSource::OnDisable() { Stop(); }

double AudioSource::PlaybackClock() const {
    return m_paused ? m_clock : m_clock + (RealTime() - m_clockRealTime) * std::abs(m_pitch);
}

void AudioSource::Rebase() {
    m_clock = PlaybackClock();
    m_clockRealTime = RealTime();
}

double AudioSource::ClipLength() const noexcept { return m_clip ? m_clip->length : 0.0; }

// While Play's delay runs the difference is negative, and the max holds the clip at
// m_startPosition.
double AudioSource::ClipPosition() const { return m_startPosition + std::max(0.0, PlaybackClock() - m_clipStart); }

bool AudioSource::ClipSounds() const {
    return m_clipStarted && ClipLength() > 0.0 && (m_loop || ClipPosition() < ClipLength());
}

bool AudioSource::VoiceSounds(const Voice& voice) const {
    return PlaybackClock() - voice.start < voice.shot.clip->length;
}

bool AudioSource::CanPlay() const {
    if (isActiveAndEnabled()) return true;
    Debug::LogWarning(Owner() + " cannot play while it is inactive or disabled; ignored.");
    return false;
}

std::string AudioSource::Owner() const { return "AudioSource on '" + name() + "'"; }

}  // namespace engine
