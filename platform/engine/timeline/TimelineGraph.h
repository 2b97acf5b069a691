#pragma once
// A timeline while a director plays it: what each frame's passage of time sends (signals to
// receivers, animations to animators) and the custom tracks' behaviours. Made when the director
// starts playing and dropped when it stops; the director decides the time.

#include <cstddef>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/engine/Ref.h"
#include "platform/engine/timeline/CustomTrackPlayer.h"
#include "platform/engine/timeline/TimelineAsset.h"

namespace engine::timeline::detail {

// A stretch of timeline time passed in one frame: (from, to], or [from, to] where a playback
// begins (its first frame, or the lap after a loop's wrap).
struct TimeSpan {
    double from = 0.0;
    double to = 0.0;
    bool includesFrom = false;
};

class TimelineGraph {
public:
    // The timeline must have no problem; `owner` names the director in the log.
    TimelineGraph(std::shared_ptr<const TimelineAsset> timeline, std::string owner);

    // OnGraphStart, then Play.
    void Start();
    void Play();
    void Pause();
    // Pauses, then OnGraphStop. The director stops a graph once and drops it; an evaluation that
    // a callback interrupts this way goes no further.
    void Stop();

    // One frame, bindings by track index. For each span in order, in time order: each marker in
    // it sends its signal to the track's receiver, and each animation clip it reaches plays on the
    // track's animator (on a span's first instant, so do the clips already running then); then
    // the custom tracks evaluate at `time`. A callback that stops the director ends the
    // evaluation there.
    void Evaluate(std::span<const TimeSpan> spans, double time, float deltaTime, std::span<const Ref<Object>> bindings);

private:
    // A marker (end == time) or the run of an animation clip.
    struct Cue {
        double time = 0.0;
        double end = 0.0;
        std::size_t track = 0;
        const std::string* name = nullptr;  // the signal or the animator state
    };

    [[nodiscard]] static bool Reaches(const Cue& cue, const TimeSpan& span) noexcept;
    void Send(const Cue& cue, Object* binding) const;

    std::shared_ptr<const TimelineAsset> m_timeline;
    std::vector<Cue> m_cues;  // by time, then track order
    std::vector<CustomTrackPlayer> m_customTracks;
    bool m_stopped = false;
};

}  // namespace engine::timeline::detail
