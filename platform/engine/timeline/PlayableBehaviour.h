#pragma once
// The code behind a custom track (see TrackTypeRegistry): a mixer behaviour for the track and one
// behaviour per clip, made when the director starts playing and dropped when it stops.
//
// Callbacks (each reaches the mixer before the clips, in track order, except ProcessFrame):
//   OnGraphStart      every behaviour, when the director starts playing;
//   OnBehaviourPlay   the mixer when the director plays or resumes; a clip when it becomes active
//                     (the timeline's time enters it, or the director resumes inside it);
//   ProcessFrame      every active clip, then the mixer, in every evaluated frame;
//   OnBehaviourPause  the mixer when the director pauses or stops; a clip when it stops being active
//                     (the time leaves it, or the director pauses or stops inside it);
//   OnGraphStop       every behaviour, once, when the director stops.
// playerData is the object bound to the track (null when none is, or it has been destroyed).

#include "platform/engine/Object.h"

namespace engine::timeline {

namespace detail {
struct PlayableNode;
}

class PlayableBehaviour;

// What a callback is told about the frame: its delta time (0 outside an evaluation) and the
// behaviour's own weight (a clip's eased weight; 1 for the mixer).
struct FrameData {
    float deltaTime = 0.0f;
    float weight = 0.0f;
};

// A behaviour's place in the running graph: the mixer's inputs are the track's clips in order.
class Playable {
public:
    explicit Playable(const detail::PlayableNode& node) noexcept : m_node(&node) {}

    [[nodiscard]] int GetInputCount() const noexcept;
    // An index outside [0, GetInputCount()) throws ArgumentOutOfRangeException.
    [[nodiscard]] Playable GetInput(int index) const;
    [[nodiscard]] float GetInputWeight(int index) const;
    // The behaviour as T, or null when it is of another type.
    template <typename T>
    [[nodiscard]] T* GetBehaviour() const;

private:
    [[nodiscard]] PlayableBehaviour* Behaviour() const noexcept;
    [[nodiscard]] const detail::PlayableNode& Input(int index) const;

    const detail::PlayableNode* m_node;
};

class PlayableBehaviour {
public:
    PlayableBehaviour() = default;
    PlayableBehaviour(const PlayableBehaviour&) = delete;
    PlayableBehaviour& operator=(const PlayableBehaviour&) = delete;
    virtual ~PlayableBehaviour() = default;

    virtual void OnGraphStart(Playable /*playable*/) {}
    virtual void OnGraphStop(Playable /*playable*/) {}
    virtual void OnBehaviourPlay(Playable /*playable*/, const FrameData& /*info*/) {}
    virtual void OnBehaviourPause(Playable /*playable*/, const FrameData& /*info*/) {}
    virtual void ProcessFrame(Playable /*playable*/, const FrameData& /*info*/, Object* /*playerData*/) {}
};

template <typename T>
T* Playable::GetBehaviour() const {
    return dynamic_cast<T*>(Behaviour());
}

}  // namespace engine::timeline
