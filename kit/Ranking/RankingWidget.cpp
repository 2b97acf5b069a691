/*
 * Builds its rows once, in Start, from the order SortedPlayers gives at that moment. It does not
 * subscribe to RankingChanged, so later changes leave the rows as they are.
 */
#include "kit/Ranking/RankingWidget.h"

#include "kit/Ranking/RankedPlayer.h"
#include "kit/Ranking/RankingCell.h"
#include "kit/Ranking/RankingManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "sdk/base/Debugging/Debugger.h"

namespace ZRGameplay {

void RankingWidget::Start() {
    const RankingManager* ranking = RankingManager::Instance();
    if (!ranking || !m_cellModel || !m_layout) return;
    int position = 0;
    for (const RankedPlayer* player : ranking->SortedPlayers()) {
        engine::GameObject* row = engine::Object::Instantiate(m_cellModel, m_layout.Get());
        auto* cell = row ? row->GetComponent<RankingCell>() : nullptr;
        // The same template serves every row, so the first failure ends the loop.
        if (!cell) {
            ZRCore::Debugging::Debugger::Error("RankingWidget: the row template has no RankingCell");
            return;
        }
        cell->Init(*player, position++);
    }
}

}  // namespace ZRGameplay
