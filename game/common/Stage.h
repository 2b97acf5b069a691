#pragma once

#include <cstdint>

#include "platform/engine/Ref.h"
#include "platform/engine/timeline/PlayableDirector.h"

// One stage of a story level: the timelines it plays while it waits for the player's decision and
// after each decision. The scene sets them; the idle, taser and taser-end timelines may be absent
// (the idle one only on stages after the first).
class Stage {
public:
    // The decision on a story stage, and the restart of a stage.
    enum class StagePassStates : std::int32_t { NONE = 0, NEXT_STAGE = 1, FAIL = 2, TASER = 3, RESTART = 4, COUNT = 5 };

    using Timeline = engine::Ref<engine::timeline::PlayableDirector>;
    // What the scene sets.
    struct Timelines {
        Timeline idle;
        Timeline pass;
        Timeline fail;
        Timeline taser;
        Timeline taserEnd;
    };

    explicit Stage(const Timelines& timelines)
        : m_idleTimeline(timelines.idle),
          m_passTimeline(timelines.pass),
          m_failTimeline(timelines.fail),
          m_taserTimeline(timelines.taser),
          m_taserEndTimeline(timelines.taserEnd) {}

    [[nodiscard]] engine::timeline::PlayableDirector* idleTimeline() const noexcept { return m_idleTimeline.Get(); }
    [[nodiscard]] engine::timeline::PlayableDirector* passTimeline() const noexcept { return m_passTimeline.Get(); }
    [[nodiscard]] engine::timeline::PlayableDirector* failTimeline() const noexcept { return m_failTimeline.Get(); }
    [[nodiscard]] engine::timeline::PlayableDirector* taserTimeline() const noexcept { return m_taserTimeline.Get(); }
    [[nodiscard]] engine::timeline::PlayableDirector* taserEndTimeline() const noexcept {
        return m_taserEndTimeline.Get();
    }

private:
    Timeline m_idleTimeline;
    Timeline m_passTimeline;
    Timeline m_failTimeline;
    Timeline m_taserTimeline;
    Timeline m_taserEndTimeline;
};
