/*
 * Runs a timeline on a clock, handing the graph the spans of time that each frame passes. Assign
 * installs a timeline with empty bindings, Play builds the graph, and Tick, subscribed while the
 * director is enabled, advances the time and evaluates. A non-null m_graph means a run is playing
 * or paused. Callbacks can stop or restart the director, so Play, Pause, Resume and Tick hold the
 * graph in a local and compare it with m_graph before their last step.
 */
#include "platform/engine/timeline/PlayableDirector.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <fmt/format.h>

#include "platform/engine/Animator.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Guarded.h"
#include "platform/engine/Time.h"
#include "platform/engine/timeline/SignalReceiver.h"
#include "platform/engine/timeline/TimelineGraph.h"

namespace engine::timeline {
namespace {

// Whether the object suits a track of that kind; null always does (it unbinds).
[[nodiscard]] bool Suits(TrackKind kind, Object* binding) noexcept {
    if (!binding) return true;
    switch (kind) {
        case TrackKind::Animation:
            return dynamic_cast<Animator*>(binding) != nullptr;
        case TrackKind::Signal:
            return dynamic_cast<SignalReceiver*>(binding) != nullptr;
        case TrackKind::Custom:
            return true;
    }
    return false;
}

[[nodiscard]] const char* BindingNeed(TrackKind kind) noexcept {
    switch (kind) {
        case TrackKind::Animation:
            return "an Animator";
        case TrackKind::Signal:
            return "a SignalReceiver";
        case TrackKind::Custom:
            return "any object";
    }
    return "nothing";
}

}  // namespace

void PlayableDirector::SetPlayableAsset(std::shared_ptr<const TimelineAsset> asset) { Assign(std::move(asset)); }

bool PlayableDirector::Assign(std::shared_ptr<const TimelineAsset> asset) {
    // Compared by pointer: setting the current timeline again neither stops the run nor drops the
    // bindings, and the copy is not taken anew.
    if (asset == m_asset) return true;
    if (asset) {
        if (const auto problem = asset->Problem()) {
            Debug::LogError(fmt::format("{}: timeline '{}' is refused because {}; the director keeps what it had.",
                                        Owner(), asset->name, *problem));
            return false;
        }
    }
    // Stops after the check, so a refused timeline leaves the run alone, and before the swap, so
    // the old run's callbacks still find their own timeline and bindings.
    Stop();
    m_definition = asset ? std::make_shared<const TimelineAsset>(*asset) : nullptr;
    m_asset = std::move(asset);
    // One null slot per track keeps the bindings the same size as the track list, which the index
    // checks below rely on.
    m_bindings.assign(m_definition ? m_definition->tracks.size() : 0, nullptr);
    return true;
}

void PlayableDirector::Play() {
    if (!m_definition) return;
    if (m_graph) return Resume();
    if (!isActiveAndEnabled()) {
        Debug::LogWarning(fmt::format("{} is inactive or disabled: Play does nothing.", Owner()));
        return;
    }
    auto graph = std::make_shared<detail::TimelineGraph>(m_definition, Owner());
    // Stored before Start, so that a callback made during Start can already pause or stop this
    // run.
    m_graph = graph;
    m_evaluated = false;
    m_state = PlayState::Playing;
    graph->Start();
    // If a callback has stopped or replaced the graph, this run is over and played is not raised
    // for it.
    if (m_graph == graph) Raise(m_played, "played");
}

void PlayableDirector::Play(std::shared_ptr<const TimelineAsset> asset) {
    if (Assign(std::move(asset))) Play();
}

void PlayableDirector::Pause() {
    if (!m_graph || m_state == PlayState::Paused) return;
    // Set before the callbacks, so that a Pause called from one of them returns at the check
    // above.
    m_state = PlayState::Paused;
    // This copy keeps the graph alive until its Pause returns, even if a callback calls Stop,
    // which empties m_graph.
    const auto graph = m_graph;
    graph->Pause();
    if (m_graph == graph) Raise(m_paused, "paused");
}

void PlayableDirector::Resume() {
    if (!m_graph || m_state == PlayState::Playing) return;
    m_state = PlayState::Playing;
    const auto graph = m_graph;
    graph->Play();
    if (m_graph == graph) Raise(m_played, "played");
}

void PlayableDirector::Stop() {
    // Taken first, so that a callback's Stop finds nothing more to stop.
    const auto graph = std::exchange(m_graph, nullptr);
    if (!graph) return;
    // State and time are reset before the callbacks. Done afterwards, the reset would overwrite
    // the state and time of a new run started by one of them.
    m_state = PlayState::Paused;
    m_time = 0.0;
    graph->Stop();
    Raise(m_stopped, "stopped");
}

void PlayableDirector::SetTime(double time) {
    // A time beyond the duration is accepted here; Advance brings it back into range at the next
    // evaluation.
    if (!std::isfinite(time) || time < 0.0) {
        Debug::LogError(
            fmt::format("{}: the time must be finite and not negative, not {}; it stays {}.", Owner(), time, m_time));
        return;
    }
    m_time = time;
}

double PlayableDirector::duration() const noexcept { return m_definition ? m_definition->duration : 0.0; }

void PlayableDirector::SetGenericBinding(std::string_view trackName, Ref<Object> binding) {
    const auto index = m_definition ? m_definition->FindTrack(trackName) : std::nullopt;
    if (!index) {
        Debug::LogError(
            fmt::format("{}: SetGenericBinding names no track '{}' of the current timeline.", Owner(), trackName));
        return;
    }
    SetGenericBinding(*index, std::move(binding));
}

void PlayableDirector::SetGenericBinding(std::size_t trackIndex, Ref<Object> binding) {
    // This also covers a director without a timeline: its bindings are empty, so every index is
    // refused before m_definition is read.
    if (trackIndex >= m_bindings.size()) {
        Debug::LogError(fmt::format("{}: SetGenericBinding names track {} of a timeline of {} tracks.", Owner(),
                                    trackIndex, m_bindings.size()));
        return;
    }
    const TrackKind kind = m_definition->tracks[trackIndex].kind;
    // Null suits every kind, so a refused binding is not null and its name can be read for the
    // message.
    if (!Suits(kind, binding.Get())) {
        Debug::LogError(fmt::format("{}: track {} needs {}, not '{}'; the binding is unchanged.", Owner(), trackIndex,
                                    BindingNeed(kind), binding->name()));
        return;
    }
    m_bindings[trackIndex] = std::move(binding);
}

Object* PlayableDirector::GetGenericBinding(std::size_t trackIndex) const noexcept {
    return trackIndex < m_bindings.size() ? m_bindings[trackIndex].Get() : nullptr;
}

void PlayableDirector::OnEnable() {
    m_afterUpdate = Engine::afterUpdate().Subscribe([this] { Tick(); });
    if (m_playOnAwake) Play();
}

void PlayableDirector::OnDisable() {
    m_afterUpdate.Reset();
    Stop();
}

void PlayableDirector::Tick() {
    if (!m_graph || m_state != PlayState::Playing) return;
    // Held here: a callback may stop or replace the graph while it evaluates.
    const auto graph = m_graph;
    // The flag survives Pause and Resume, so only the first evaluation of a run has a delta of 0;
    // a resumed run goes on with the frame's normal delta.
    const bool first = !std::exchange(m_evaluated, true);
    const bool unscaled = m_updateMode == DirectorUpdateMode::UnscaledGameTime;
    const float delta = first ? 0.0f : (unscaled ? Time::unscaledDeltaTime() : Time::deltaTime());
    const auto spans = Advance(delta, first);
    graph->Evaluate(spans, m_time, delta, m_bindings);
    // Checked after the callbacks: one of them may have moved the time back from the end.
    if (m_graph == graph && m_wrapMode == DirectorWrapMode::None && m_time >= duration()) Stop();
}

std::vector<detail::TimeSpan> PlayableDirector::Advance(double delta, bool first) {
    const double end = duration();
    // Clamped because SetTime may have put the time past the end. With a duration of 10 and a time
    // of 12, the span starts at 10 instead of running backwards.
    const double from = std::min(m_time, end);
    const double to = m_time + delta;
    if (m_wrapMode == DirectorWrapMode::Loop && end > 0.0 && to >= end) {
        m_time = std::fmod(to, end);
        // With a duration of 10, a time of 9.9 and a delta of 0.3, the spans are 9.9 to 10 and 0
        // to 0.2. The second includes its start, or whatever lies at 0 would be missed on each
        // loop. Landing exactly on 10 gives time 0 and a second span of just that point.
        return {{from, end, first}, {0.0, m_time, true}};
    }
    m_time = std::min(to, end);
    return {{from, m_time, first}};
}

// The last step of Play, Pause, Resume and Stop, so a handler sees the finished change and can
// call the director again.
void PlayableDirector::Raise(ZRCore::Event<PlayableDirector&>& event, const char* eventName) {
    Guarded([this] { return Owner(); }, [eventName] { return fmt::format("{} handler", eventName); },
            [&] { event.Invoke(*this); });
}

std::string PlayableDirector::Owner() const { return fmt::format("PlayableDirector on '{}'", name()); }

}  // namespace engine::timeline
