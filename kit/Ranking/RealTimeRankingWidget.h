#pragma once
// The top places of the ranking, kept up to date, and an extra row for the player's own element
// when it is ranked below them. Main thread only.

#include <vector>

#include "platform/engine/Event.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Ref.h"

namespace ZRGameplay {

class RankingCell;

class RealTimeRankingWidget : public engine::MonoBehaviour {
public:
    // Scene data: the rows of the top places, in order, and the optional extra row.
    void SetElements(std::vector<RankingCell*> elements, RankingCell* extraElement);

protected:
    void Awake() override;

private:
    void UpdateRows();

    std::vector<engine::Ref<RankingCell>> m_elements;
    engine::Ref<RankingCell> m_extraElement;
    ZRCore::Subscription m_rankingChanged;
};

}  // namespace ZRGameplay
