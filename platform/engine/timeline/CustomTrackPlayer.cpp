/*
 * Turns the evaluated time of one track into callbacks on a mixer and its clips. Evaluate first
 * updates each clip's weight and reports those that became active or inactive, then processes the
 * active clips and lastly the mixer, which can thus read current weights. The track's clips, the
 * mixer's inputs and m_active share one index. Start comes first and Stop last, with Play and
 * Pause between them.
 */
#include "platform/engine/timeline/CustomTrackPlayer.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>

#include "platform/engine/Debug.h"
#include "platform/engine/Guarded.h"
#include "platform/engine/timeline/TrackTypeRegistry.h"

namespace engine::timeline::detail {
namespace {

constexpr float MIXER_WEIGHT = 1.0f;

// The engine's S-shaped ease over [0, 1]: flat at both ends, and Ease(x) + Ease(1 - x) = 1.
[[nodiscard]] double Ease(double x) noexcept {
    x = std::clamp(x, 0.0, 1.0);
    // For example, 0.25 gives 0.15625 and 0.75 gives 0.84375, which add up to 1, so two clips
    // crossfading over the same stretch keep a total weight of 1.
    return x * x * (3.0 - 2.0 * x);
}

// The end is exclusive, so of two clips that meet at 3 only the later one is active there. With
// atEnd, a clip ending exactly at that time counts too.
[[nodiscard]] bool Covers(const TimelineClip& clip, double time, bool atEnd) noexcept {
    return time >= clip.start && (time < clip.end() || (atEnd && time == clip.end()));
}

// Multiplies both eases, so they may overlap. A clip from 0 to 4 with eases of 2 has, at time 1,
// an ease-in of 0.5 and an ease-out clamped to 1, hence weight 0.5. A zero duration is skipped,
// which also avoids dividing by it.
[[nodiscard]] float Weight(const TimelineClip& clip, double time) noexcept {
    double weight = 1.0;
    if (clip.easeInDuration > 0.0) weight *= Ease((time - clip.start) / clip.easeInDuration);
    if (clip.easeOutDuration > 0.0) weight *= Ease((clip.end() - time) / clip.easeOutDuration);
    return static_cast<float>(weight);
}

}  // namespace

CustomTrackPlayer::CustomTrackPlayer(const TimelineTrack& track, std::size_t trackIndex, std::string owner)
    : m_track(&track),
      m_trackIndex(trackIndex),
      m_owner(std::move(owner)),
      m_mixer{.behaviour = TrackTypeRegistry::CreateMixer(track.trackType), .weight = MIXER_WEIGHT},
      m_active(track.clips.size(), false) {
    for (std::size_t i = 0; i < track.clips.size(); ++i) {
        // A fresh overlay per clip keeps its warnings tied to the right clip number in the log.
        JsonOverlay overlay;
        m_mixer.inputs.push_back(
            {.behaviour = TrackTypeRegistry::CreateClip(track.trackType, track.clips[i].settings, overlay)});
        for (const std::string& warning : overlay.TakeWarnings())
            Debug::LogWarning(fmt::format("{}: clip {} of track '{}': {}", m_owner, i, track.name, warning));
    }
}

void CustomTrackPlayer::Start() {
    SendToAll("OnGraphStart", &PlayableBehaviour::OnGraphStart);
    Play();
}

void CustomTrackPlayer::Play() {
    if (m_playing) return;
    m_playing = true;
    // No clip is active before the first evaluation, so when called from Start this reaches just
    // the mixer.
    SendToPlaying("OnBehaviourPlay", &PlayableBehaviour::OnBehaviourPlay);
}

void CustomTrackPlayer::Pause() {
    if (!m_playing) return;
    // Cleared before the callbacks, so a nested Pause returns at once and a running Evaluate sees
    // that it must end.
    m_playing = false;
    SendToPlaying("OnBehaviourPause", &PlayableBehaviour::OnBehaviourPause);
}

void CustomTrackPlayer::Stop() {
    Pause();
    SendToAll("OnGraphStop", &PlayableBehaviour::OnGraphStop);
}

void CustomTrackPlayer::Evaluate(double time, bool atEnd, float deltaTime, Object* binding) {
    // Each check of m_playing ends the evaluation once a callback has paused or stopped the director.
    for (std::size_t i = 0; i < m_active.size() && m_playing; ++i) {
        const TimelineClip& clip = m_track->clips[i];
        PlayableNode& node = m_mixer.inputs[i];
        const bool active = Covers(clip, time, atEnd);
        node.weight = active ? Weight(clip, time) : 0.0f;
        // Only changes are reported. A clip from 1.0 to 1.1 gets no callback if the evaluations
        // fall at 0.9 and 1.2.
        if (active == m_active[i]) continue;
        // Recorded before the callback: if a clip's OnBehaviourPlay pauses the director, the clip
        // is already listed as active and gets its OnBehaviourPause.
        m_active[i] = active;
        if (active)
            Send(node, "OnBehaviourPlay", &PlayableBehaviour::OnBehaviourPlay, {deltaTime, node.weight});
        else
            Send(node, "OnBehaviourPause", &PlayableBehaviour::OnBehaviourPause, {deltaTime, node.weight});
    }
    const auto process = [deltaTime, binding](const PlayableNode& node) {
        return [info = FrameData{deltaTime, node.weight}, binding](PlayableBehaviour& behaviour, Playable playable) {
            behaviour.ProcessFrame(playable, info, binding);
        };
    };
    for (std::size_t i = 0; i < m_active.size() && m_playing; ++i)
        if (m_active[i]) Guard(m_mixer.inputs[i], "ProcessFrame", process(m_mixer.inputs[i]));
    if (m_playing) Guard(m_mixer, "ProcessFrame", process(m_mixer));
}

void CustomTrackPlayer::SendToAll(const char* name, GraphCallback callback) {
    const auto send = [callback](PlayableBehaviour& behaviour, Playable playable) { (behaviour.*callback)(playable); };
    Guard(m_mixer, name, send);
    for (PlayableNode& clip : m_mixer.inputs) Guard(clip, name, send);
}

void CustomTrackPlayer::SendToPlaying(const char* name, StateCallback callback) {
    Send(m_mixer, name, callback, {0.0f, m_mixer.weight});
    for (std::size_t i = 0; i < m_active.size(); ++i)
        if (m_active[i]) Send(m_mixer.inputs[i], name, callback, {0.0f, m_mixer.inputs[i].weight});
}

void CustomTrackPlayer::Send(PlayableNode& node, const char* name, StateCallback callback, const FrameData& info) {
    Guard(node, name, [callback, &info](PlayableBehaviour& behaviour, Playable playable) {
        (behaviour.*callback)(playable, info);
    });
}

template <typename Callback>
void CustomTrackPlayer::Guard(PlayableNode& node, const char* name, Callback&& callback) {
    // The qualifier matters, because engine::timeline::detail declares another Guarded with
    // different parameters.
    engine::Guarded(
        m_owner, [&] { return fmt::format("{} of track '{}'", name, m_track->name); },
        [&] { callback(*node.behaviour, Playable(node)); });
}

}  // namespace engine::timeline::detail
