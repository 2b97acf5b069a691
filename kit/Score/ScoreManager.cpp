#include "kit/Score/ScoreManager.h"

#include "kit/SaveData/BucketGameplaySubmodule.h"
#include "platform/engine/PlayerPrefs.h"
#include "sdk/core/Umbrella.h"
#include "sdk/core/Umbrella/CoreAccess.h"
#include "sdk/economy/Events/HubEvent.h"

namespace ZRGameplay {

ZR_HUB_EVENT(ScoreManager, ScoreChanged, int)
ZR_HUB_EVENT(ScoreManager, PlacementChanged)

void ScoreManager::Init() { Setup(); }

void ScoreManager::Setup() {
    m_score = 0;
    const auto session = m_sessionScoreSave.find(m_scorePlacement);
    m_bestSessionScore = session == m_sessionScoreSave.end() ? 0 : session->second;
    m_bestScore = ReadBestScore(m_scorePlacement);
}

void ScoreManager::AddScore(int amount) {
    m_score += amount;
    ScoreChanged().Invoke(m_score);
}

void ScoreManager::SetScore(int score) {
    if (score == m_score) return;
    m_score = score;
    ScoreChanged().Invoke(m_score);
}

void ScoreManager::ChangePlacement(const std::string& placement) {
    if (placement == m_scorePlacement) return;
    m_scorePlacement = placement;
    Setup();
    PlacementChanged().Invoke();
}

void ScoreManager::UpdateScores() {
    if (m_score > m_bestScore) {
        m_bestScore = m_score;
        // Written where the set-up reads it, and saved now: a best kept only in memory would be
        // lost to a crash, and one written elsewhere would be read back as 0 after a restart and
        // overwritten by any lower score.
        BucketGameplaySubmodule::SetScoreManagerBestScore(m_scorePlacement, m_bestScore);
        if (ZRCore::Umbrella::CoreAccess* core = ZRCore::Umbrella::Core()) core->SaveBucketData();
    }
    if (m_score > m_bestSessionScore) {
        m_bestSessionScore = m_score;
        m_sessionScoreSave[m_scorePlacement] = m_score;
    }
    m_score = 0;
}

int ScoreManager::GetBestScore(std::string_view placement) const {
    if (placement.empty() || placement == m_scorePlacement) return m_bestScore;
    return ReadBestScore(placement);
}

int ScoreManager::ReadBestScore(std::string_view placement) {
    // Older builds kept new bests under their own preferences key; it still counts until the
    // bucket holds a best of its own.
    const int legacyBest = engine::PlayerPrefs::GetInt(std::string(BEST_SCORE) + std::string(placement), 0);
    return BucketGameplaySubmodule::GetScoreManagerBestScore(placement, legacyBest);
}

}  // namespace ZRGameplay
