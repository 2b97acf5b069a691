#pragma once
// Plays a timeline record on the scene objects bound to its tracks.
//
// Playing. Play starts the timeline from the director's time (0 unless set) or resumes it when
// paused; Pause holds it where it is; Resume continues a paused one; Stop ends it, calls
// OnGraphStop on its behaviours, raises stopped once and puts the time back to 0 (a second Stop
// does nothing). state is Playing from Play or Resume until Pause or Stop; played is raised by
// both, paused by Pause. A director that is disabled, deactivated or destroyed stops; with
// playOnAwake (the default) it plays again whenever it is enabled with a timeline. A handler or
// behaviour that throws is logged and the director goes on.
//
// Timing. A playing director on an active object evaluates once per frame, after Update and the
// routines (Engine::afterUpdate), as the animators do. The first evaluation after Play is at the
// starting time; each later one first advances the time by the frame's delta time (scaled or
// unscaled, as timeUpdateMode says). An evaluation sends everything whose time the frame passed,
// exactly once: markers and clip starts in (previous time, time], and on the first evaluation
// those at the starting time, including the clips running then. At the end of the timeline the
// wrap mode (None unless set) decides: Hold keeps the time at the duration and keeps playing
// without raising stopped; Loop goes on from the start (what lies on either side of the wrap is
// sent); None evaluates the end, then stops. SetTime moves the time without sending what it
// jumps over.
//
// Bindings are by track, for the current timeline (a new timeline starts without any): an
// animation track takes an Animator, a signal track a SignalReceiver, a custom track any object,
// handed to its behaviours as playerData.

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Event.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/timeline/TimelineAsset.h"

namespace engine::timeline {

namespace detail {
class TimelineGraph;
struct TimeSpan;
}  // namespace detail

enum class PlayState { Paused, Playing };
enum class DirectorWrapMode { Hold = 0, Loop = 1, None = 2 };
enum class DirectorUpdateMode { GameTime = 1, UnscaledGameTime = 2 };

class PlayableDirector final : public MonoBehaviour {
public:
    [[nodiscard]] const std::shared_ptr<const TimelineAsset>& playableAsset() const noexcept { return m_asset; }
    // Plays a copy of the timeline taken now. Another timeline than the current one stops the
    // director first and drops the bindings. A timeline with a problem is refused (logged) and
    // the director keeps what it had.
    void SetPlayableAsset(std::shared_ptr<const TimelineAsset> asset);

    // Without a timeline, or on a director that is inactive or disabled (it would stop at once),
    // nothing happens; the latter is logged.
    void Play();
    // SetPlayableAsset, then Play unless the timeline was refused.
    void Play(std::shared_ptr<const TimelineAsset> asset);
    void Pause();
    void Resume();
    void Stop();

    [[nodiscard]] double time() const noexcept { return m_time; }
    // A time that is negative or not finite is logged and changes nothing.
    void SetTime(double time);
    // The timeline's, 0 without one.
    [[nodiscard]] double duration() const noexcept;
    [[nodiscard]] PlayState state() const noexcept { return m_state; }

    [[nodiscard]] DirectorWrapMode extrapolationMode() const noexcept { return m_wrapMode; }
    void SetExtrapolationMode(DirectorWrapMode mode) noexcept { m_wrapMode = mode; }
    [[nodiscard]] DirectorUpdateMode timeUpdateMode() const noexcept { return m_updateMode; }
    void SetTimeUpdateMode(DirectorUpdateMode mode) noexcept { m_updateMode = mode; }
    [[nodiscard]] bool playOnAwake() const noexcept { return m_playOnAwake; }
    void SetPlayOnAwake(bool play) noexcept { m_playOnAwake = play; }

    // Binds a track of the current timeline (by name or index) to an object, or unbinds it with
    // null. A track that does not exist, or an object that does not suit its kind, is logged and
    // changes nothing.
    void SetGenericBinding(std::string_view trackName, Ref<Object> binding);
    void SetGenericBinding(std::size_t trackIndex, Ref<Object> binding);
    // The live object bound to the track, else null.
    [[nodiscard]] Object* GetGenericBinding(std::size_t trackIndex) const noexcept;

    [[nodiscard]] ZRCore::Event<PlayableDirector&>& played() noexcept { return m_played; }
    [[nodiscard]] ZRCore::Event<PlayableDirector&>& paused() noexcept { return m_paused; }
    [[nodiscard]] ZRCore::Event<PlayableDirector&>& stopped() noexcept { return m_stopped; }

private:
    void OnEnable() override;
    void OnDisable() override;

    // Answers whether the timeline is the current one now.
    bool Assign(std::shared_ptr<const TimelineAsset> asset);
    void Tick();
    // Moves the time on by `delta` under the wrap mode and answers the spans it passed; the first
    // evaluation's span includes its starting time.
    [[nodiscard]] std::vector<detail::TimeSpan> Advance(double delta, bool first);
    void Raise(ZRCore::Event<PlayableDirector&>& event, const char* eventName);
    [[nodiscard]] std::string Owner() const;

    std::shared_ptr<const TimelineAsset> m_asset;
    std::shared_ptr<const TimelineAsset> m_definition;  // the copy that plays
    std::vector<Ref<Object>> m_bindings;                // by track of m_definition
    std::shared_ptr<detail::TimelineGraph> m_graph;     // while playing or paused
    bool m_evaluated = false;                           // since the graph started
    double m_time = 0.0;
    PlayState m_state = PlayState::Paused;
    DirectorWrapMode m_wrapMode = DirectorWrapMode::None;
    DirectorUpdateMode m_updateMode = DirectorUpdateMode::GameTime;
    bool m_playOnAwake = true;
    ZRCore::Event<PlayableDirector&> m_played;
    ZRCore::Event<PlayableDirector&> m_paused;
    ZRCore::Event<PlayableDirector&> m_stopped;
    ZRCore::Subscription m_afterUpdate;
};

}  // namespace engine::timeline
