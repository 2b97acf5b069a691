/*
 * Fills the score texts from ScoreManager in one of two ways, chosen by the screen type. Start and
 * game screens only read the manager, and a game screen also follows ScoreChanged. A game-over
 * screen compares the score with the records, sets tags and objects to match, and has the manager
 * take the score into its records. Start does the first set-up, and later enabling or a change of
 * placement repeats it.
 */
#include "kit/Score/ScoreWidget.h"

#include <utility>

#include "kit/Score/ScoreManager.h"
#include "sdk/core/Umbrella.h"
#include "sdk/core/Umbrella/AudioAccess.h"
#include "sdk/services/Audio/AudioManager.h"
#include "sdk/services/Audio/AudioSoundList.h"

namespace ZRGameplay {

namespace {

// Held as references, so an object that is gone by the time SetActive runs is skipped.
std::vector<engine::Ref<engine::GameObject>> Refs(const std::vector<engine::GameObject*>& objects) {
    return {objects.begin(), objects.end()};
}

void PlayNewRecordSound() {
    ZRCore::Umbrella::AudioAccess* audio = ZRCore::Umbrella::Audio();
    // Stays null when there is no audio access, so the check below covers both.
    const ZRAudio::AudioSoundList* sounds = audio ? audio->AudioSoundList() : nullptr;
    if (sounds) audio->PlaySFX(&sounds->NewRecord, 0, true, false, {}, ZRAudio::AudioManager::CHANNEL_SFX, 1.0f);
}

}  // namespace

void ScoreWidget::SetTexts(engine::ui::Text* score, engine::ui::Text* bestScore, engine::ui::Text* sessionBestScore) {
    m_score = score;
    m_bestScore = bestScore;
    m_sessionBestScore = sessionBestScore;
}

void ScoreWidget::SetTags(engine::GameObject* bestTag, engine::GameObject* dailyBestTag) {
    m_bestTag = bestTag;
    m_dailyBestTag = dailyBestTag;
}

void ScoreWidget::SetToDisable(std::vector<engine::GameObject*> onBest, std::vector<engine::GameObject*> onSessionBest) {
    m_toDisableOnBest = Refs(onBest);
    m_toDisableOnSessionBest = Refs(onSessionBest);
}

void ScoreWidget::Start() {
    m_placementChanged = ScoreManager::PlacementChanged().Subscribe([this] { Setup(); });
    if (m_where == TYPE::GAME)
        m_scoreChanged = ScoreManager::ScoreChanged().Subscribe([this](int score) { Show(m_score.Get(), score); });
    Setup();
    m_started = true;
}

void ScoreWidget::OnEnable() {
    // Enabling before Start must not set up: on a game-over screen that would run UpdateScores,
    // and the set-up in Start would then find the score already back at 0 and show no new best.
    if (m_started) Setup();
}

void ScoreWidget::Setup() {
    if (m_where == TYPE::GAMEOVER) {
        SetupGameOver();
        return;
    }
    const ScoreManager* manager = ScoreManager::Instance();
    if (!manager) return;
    Show(m_score.Get(), 0);
    Show(m_bestScore.Get(), manager->BestScore());
    Show(m_sessionBestScore.Get(), manager->BestSessionScore());
}

void ScoreWidget::SetupGameOver() {
    ScoreManager* manager = ScoreManager::Instance();
    if (!manager) return;
    // All three numbers are copied now because UpdateScores resets the score and may raise both
    // records.
    const int score = manager->Score();
    const int best = manager->BestScore();
    const int sessionBest = manager->BestSessionScore();
    // Equalling the best is not a new best. With a best of 100 and a session best of 80, a score
    // of 120 turns on the best tag alone, and 90 turns on the daily tag alone.
    const bool newBest = score > best;
    if (m_bestTag) {
        m_bestTag->SetActive(newBest);
        if (newBest) PlayNewRecordSound();
    }
    if (m_dailyBestTag) m_dailyBestTag->SetActive(!newBest && score > sessionBest);
    SetActive(m_toDisableOnBest, !newBest);
    // Judged apart from the best: in that example both 120 and 90 beat the 80, so these objects go
    // off each time, while those of the line above go off only for 120.
    SetActive(m_toDisableOnSessionBest, sessionBest >= score);
    // The texts show the records as they stood before this game either way; the flag only moves
    // the update ahead of them.
    if (m_useUpdatedRecords) manager->UpdateScores();
    Show(m_score.Get(), score);
    Show(m_bestScore.Get(), best);
    Show(m_sessionBestScore.Get(), sessionBest);
    if (!m_useUpdatedRecords) manager->UpdateScores();
}

void ScoreWidget::Show(engine::ui::Text* text, int value) const {
    if (text) text->SetText(std::to_string(value) + m_suffix);
}

void ScoreWidget::SetActive(const std::vector<engine::Ref<engine::GameObject>>& objects, bool active) {
    for (const auto& object : objects)
        if (object) object->SetActive(active);
}

}  // namespace ZRGameplay
