#include "kit/Ranking/RankedPlayer.h"

#include <utility>

#include "kit/Ranking/RankingManager.h"

namespace ZRGameplay {

void RankedPlayer::Awake() {
    if (RankingManager* ranking = RankingManager::Instance()) ranking->RegisterElement(this);
}

void RankedPlayer::OnDestroy() {
    // Not made again just to be left, as when the ranking went first at quit.
    if (RankingManager::Exist()) RankingManager::Instance()->DeregisterElement(this);
}

void RankedPlayer::Init(std::string name, bool isPlayer) {
    m_name = std::move(name);
    m_isPlayer = isPlayer;
    m_points = 0;
}

void RankedPlayer::AddPoints(int points) {
    m_points += points;
    RankingManager::ScoreChanged();
}

void RankedPlayer::SetPoints(int points) {
    m_points = points;
    RankingManager::ScoreChanged();
}

int RankedPlayer::GetPosition() const {
    return RankingManager::Exist() ? RankingManager::Instance()->PositionOf(this) : -1;
}

}  // namespace ZRGameplay
