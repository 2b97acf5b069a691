/*
 * Redraws a fixed set of cells from SortedPlayers on each RankingChanged. Setting the elements and
 * waking both redraw too, so the two may come in either order.
 */
#include "kit/Ranking/RealTimeRankingWidget.h"

#include "kit/Ranking/RankedPlayer.h"
#include "kit/Ranking/RankingCell.h"
#include "kit/Ranking/RankingManager.h"
#include "platform/engine/GameObject.h"

namespace ZRGameplay {

void RealTimeRankingWidget::SetElements(std::vector<RankingCell*> elements, RankingCell* extraElement) {
    m_elements.assign(elements.begin(), elements.end());
    m_extraElement = extraElement;
    UpdateRows();
}

void RealTimeRankingWidget::Awake() {
    m_rankingChanged = RankingManager::RankingChanged().Subscribe([this] { UpdateRows(); });
    UpdateRows();
}

void RealTimeRankingWidget::UpdateRows() {
    const RankingManager* ranking = RankingManager::Instance();
    if (!ranking) return;
    const std::vector<RankedPlayer*> players = ranking->SortedPlayers();
    bool playerShown = false;
    for (std::size_t row = 0; row < m_elements.size(); ++row) {
        RankingCell* cell = m_elements[row].Get();
        // An empty slot still uses up its place, so the cells after it keep their numbers; a
        // player's element at that place does not count as shown.
        if (!cell) continue;
        // With 5 cells and 3 elements, cells 0 to 2 are filled and cells 3 and 4 are switched off.
        const bool shown = row < players.size();
        cell->gameObject()->SetActive(shown);
        if (!shown) continue;
        cell->Init(*players[row], static_cast<int>(row));
        playerShown = playerShown || players[row]->IsPlayer();
    }
    if (!m_extraElement) return;
    m_extraElement->gameObject()->SetActive(!playerShown);
    if (playerShown) return;
    // The last of the player's elements below the top rows; without one the row keeps what it showed.
    for (std::size_t place = players.size(); place-- > m_elements.size();)
        if (players[place]->IsPlayer()) {
            // The place counts from 0 over the whole ranking: with 3 cells and 6 elements, places
            // 5, 4 and 3 are tried in that order.
            m_extraElement->Init(*players[place], static_cast<int>(place));
            return;
        }
}

}  // namespace ZRGameplay
