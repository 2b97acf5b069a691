#pragma once
// The live ranking of the RankedPlayer objects: most points first; on equal points the player's own
// element first, then the others by name, a name that sorts later first. Changes of points are
// sorted once a frame, after every per-frame update, and announced by RankingChanged. Main thread
// only.

#include <vector>

#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "sdk/base/Utils/MonoSingleton.h"

namespace ZRGameplay {

class RankedPlayer;

class RankingManager : public ZRCore::Utils::MonoSingleton<RankingManager> {
public:
    [[nodiscard]] static ZRCore::Event<>& RankingChanged();
    // Marks the ranking for sorting at the end of the frame.
    static void ScoreChanged();

    // An element already ranked is ignored.
    void RegisterElement(RankedPlayer* player);
    void DeregisterElement(const RankedPlayer* player);
    // Empties the ranking without announcing it.
    void Clear() noexcept { m_ranking.clear(); }

    // The elements in ranking order, as last sorted.
    [[nodiscard]] std::vector<RankedPlayer*> SortedPlayers() const;
    // -1 when the element is not ranked.
    [[nodiscard]] int PositionOf(const RankedPlayer* player) const;

protected:
    void LateUpdate() override;

private:
    void Sort();

    std::vector<engine::Ref<RankedPlayer>> m_ranking;
    bool m_scoreChanged = false;
};

}  // namespace ZRGameplay
