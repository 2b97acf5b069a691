#pragma once
// The paint package's paintable texture, with stored states to go back to. Nothing is drawn: the
// paint is the list of strokes that painters laid on it.
//
// States. StoreState keeps a copy of the paint as it is now. Undo brings the last stored state
// back and uses it up, so one Undo takes back what was painted since the last store (an Undo right
// after a store changes nothing but still uses that state); with no state stored it does nothing.
// At most stateLimit states are kept: storing one more drops the oldest, since the newest paint is
// the one a caller wants to be able to return to. ClearStates forgets them and keeps the paint.
// UndoAll is the package-wide undo: every texture goes back to its oldest stored state, and none
// is kept.

#include <deque>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/maths/MathTypes.h"

namespace vendors::paint {

// One continuous mark: the screen points a painter laid while the pointer stayed down.
struct Stroke {
    int id = 0;
    std::vector<engine::Vector2> points;
};

class PaintableTexture final : public engine::Component {
public:
    static constexpr int DEFAULT_STATE_LIMIT = 10;

    PaintableTexture() = default;

    [[nodiscard]] const std::vector<Stroke>& strokes() const noexcept { return m_strokes; }

    [[nodiscard]] int storedStateCount() const noexcept { return static_cast<int>(m_states.size()); }
    [[nodiscard]] int stateLimit() const noexcept { return m_stateLimit; }
    // At least 1, else logged and refused; a limit below the stored count drops the oldest states.
    void SetStateLimit(int limit);

    void StoreState();
    void Undo();
    void ClearStates() noexcept { m_states.clear(); }
    // Every paintable texture of the loaded scenes, on active objects or not.
    static void UndoAll();

    // Lays a point of the painter's stroke `strokeId`: it extends the last stroke when that is the
    // same one (a point where the stroke already ends adds nothing), else it begins a new stroke.
    void Paint(int strokeId, const engine::Vector2& point);
    // Whether a painter reaches it: its object is active and its renderer, if it has one, shows.
    [[nodiscard]] bool IsShowing() const;

private:
    void DropStatesBeyondLimit();

    std::vector<Stroke> m_strokes;
    std::deque<std::vector<Stroke>> m_states;  // oldest first
    int m_stateLimit = DEFAULT_STATE_LIMIT;
};

}  // namespace vendors::paint
