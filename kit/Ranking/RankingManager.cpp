/*
 * Collects the ranked elements and puts off sorting until LateUpdate. Registering an element or
 * calling ScoreChanged sets one shared flag, so however many changes a frame brings, they cost one
 * sort and one RankingChanged. Until that sort the list keeps its last order, with newly
 * registered elements at the end.
 */
#include "kit/Ranking/RankingManager.h"

#include <algorithm>

#include "kit/Ranking/RankedPlayer.h"
#include "sdk/economy/Events/HubEvent.h"

namespace ZRGameplay {

ZR_HUB_EVENT(RankingManager, RankingChanged)

void RankingManager::ScoreChanged() {
    if (RankingManager* ranking = Instance()) ranking->m_scoreChanged = true;
}

void RankingManager::RegisterElement(RankedPlayer* player) {
    if (!player || PositionOf(player) >= 0) return;
    m_ranking.emplace_back(player);
    m_scoreChanged = true;
}

void RankingManager::DeregisterElement(const RankedPlayer* player) {
    std::erase_if(m_ranking, [player](const engine::Ref<RankedPlayer>& ranked) { return ranked.Get() == player; });
}

std::vector<RankedPlayer*> RankingManager::SortedPlayers() const {
    std::vector<RankedPlayer*> players;
    for (const auto& ranked : m_ranking)
        if (ranked) players.push_back(ranked.Get());
    return players;
}

int RankingManager::PositionOf(const RankedPlayer* player) const {
    const auto found = std::find_if(m_ranking.begin(), m_ranking.end(),
                                    [player](const engine::Ref<RankedPlayer>& ranked) { return ranked.Get() == player; });
    return found == m_ranking.end() ? -1 : static_cast<int>(found - m_ranking.begin());
}

void RankingManager::LateUpdate() {
    if (!m_scoreChanged) return;
    Sort();
    // Comes after the sort, so a subscriber that calls SortedPlayers gets the new order.
    RankingChanged().Invoke();
    m_scoreChanged = false;
}

void RankingManager::Sort() {
    // An element destroyed without leaving (its object went at once) drops out here.
    std::erase_if(m_ranking, [](const engine::Ref<RankedPlayer>& ranked) { return !ranked; });
    // The comparison dereferences both sides, so the dead references have to be gone by now. With
    // 20 points each, the element whose IsPlayer is true goes first and the others follow as
    // "Zoe", "Adam".
    std::stable_sort(m_ranking.begin(), m_ranking.end(), [](const auto& a, const auto& b) {
        if (a->Points() != b->Points()) return a->Points() > b->Points();
        if (a->IsPlayer() != b->IsPlayer()) return a->IsPlayer();
        return a->Name() > b->Name();
    });
}

}  // namespace ZRGameplay
