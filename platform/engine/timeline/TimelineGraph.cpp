#include "platform/engine/timeline/TimelineGraph.h"

#include <algorithm>
#include <utility>

#include "platform/engine/Animator.h"
#include "platform/engine/timeline/SignalReceiver.h"

namespace engine::timeline::detail {

TimelineGraph::TimelineGraph(std::shared_ptr<const TimelineAsset> timeline, std::string owner)
    : m_timeline(std::move(timeline)) {
    const auto& tracks = m_timeline->tracks;
    for (std::size_t i = 0; i < tracks.size(); ++i) {
        const TimelineTrack& track = tracks[i];
        switch (track.kind) {
            case TrackKind::Animation:
                for (const TimelineClip& clip : track.clips)
                    if (!clip.animationClip.empty()) m_cues.push_back({clip.start, clip.end(), i, &clip.animationClip});
                break;
            case TrackKind::Signal:
                for (const SignalMarker& marker : track.markers)
                    m_cues.push_back({marker.time, marker.time, i, &marker.signal});
                break;
            case TrackKind::Custom:
                m_customTracks.emplace_back(track, i, owner);
                break;
        }
    }
    std::stable_sort(m_cues.begin(), m_cues.end(), [](const Cue& a, const Cue& b) { return a.time < b.time; });
}

void TimelineGraph::Start() {
    for (auto& track : m_customTracks) track.Start();
}

void TimelineGraph::Play() {
    for (auto& track : m_customTracks) track.Play();
}

void TimelineGraph::Pause() {
    for (auto& track : m_customTracks) track.Pause();
}

void TimelineGraph::Stop() {
    m_stopped = true;
    for (auto& track : m_customTracks) track.Stop();
}

void TimelineGraph::Evaluate(std::span<const TimeSpan> spans, double time, float deltaTime,
                             std::span<const Ref<Object>> bindings) {
    for (const TimeSpan& span : spans) {
        for (const Cue& cue : m_cues) {
            if (m_stopped) return;
            if (Reaches(cue, span)) Send(cue, bindings[cue.track].Get());
        }
    }
    const bool atEnd = time >= m_timeline->duration;
    for (auto& track : m_customTracks) {
        if (m_stopped) return;
        track.Evaluate(time, atEnd, deltaTime, bindings[track.trackIndex()].Get());
    }
}

bool TimelineGraph::Reaches(const Cue& cue, const TimeSpan& span) noexcept {
    if (cue.time > span.to) return false;
    if (!span.includesFrom) return cue.time > span.from;
    return cue.time >= span.from || cue.end > span.from;
}

void TimelineGraph::Send(const Cue& cue, Object* binding) const {
    // Bindings were checked against their track's kind when they were set.
    if (auto* receiver = dynamic_cast<SignalReceiver*>(binding))
        receiver->OnNotify(*cue.name);
    else if (auto* animator = dynamic_cast<Animator*>(binding))
        animator->Play(*cue.name);
}

}  // namespace engine::timeline::detail
