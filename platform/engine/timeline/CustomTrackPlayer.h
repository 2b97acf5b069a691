#pragma once
// Plays one custom track: makes its mixer and clip behaviours from the track's registered type,
// works out each clip's weight at the evaluated time, and makes the behaviours' callbacks (see
// PlayableBehaviour.h for which and when). Callbacks that throw are logged; one that pauses or
// stops the director ends the frame's evaluation of the track.

#include <cstddef>
#include <string>
#include <vector>

#include "platform/engine/Object.h"
#include "platform/engine/timeline/PlayableNode.h"
#include "platform/engine/timeline/TimelineAsset.h"

namespace engine::timeline::detail {

class CustomTrackPlayer {
public:
    // The track must outlive the player; `owner` names the director in the log.
    CustomTrackPlayer(const TimelineTrack& track, std::size_t trackIndex, std::string owner);

    [[nodiscard]] std::size_t trackIndex() const noexcept { return m_trackIndex; }

    // OnGraphStart on every behaviour, then Play.
    void Start();
    void Play();
    void Pause();
    // Pause, then OnGraphStop on every behaviour. The graph stops a player once and drops it.
    void Stop();
    // `atEnd`: the time is the timeline's end, where the clips that end there still count as active.
    void Evaluate(double time, bool atEnd, float deltaTime, Object* binding);

private:
    using GraphCallback = void (PlayableBehaviour::*)(Playable);
    using StateCallback = void (PlayableBehaviour::*)(Playable, const FrameData&);

    // To the mixer and every clip.
    void SendToAll(const char* name, GraphCallback callback);
    // To the mixer and the active clips.
    void SendToPlaying(const char* name, StateCallback callback);
    void Send(PlayableNode& node, const char* name, StateCallback callback, const FrameData& info);
    template <typename Callback>
    void Guard(PlayableNode& node, const char* name, Callback&& callback);

    const TimelineTrack* m_track;
    std::size_t m_trackIndex;
    std::string m_owner;
    PlayableNode m_mixer;        // its inputs are the clips, in track order
    std::vector<bool> m_active;  // per clip: active at the last evaluation
    bool m_playing = false;
};

}  // namespace engine::timeline::detail
