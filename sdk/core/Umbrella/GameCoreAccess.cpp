#include "sdk/core/Umbrella/GameCoreAccess.h"

namespace ZRCore {

Umbrella::GameCoreAccess::GameCoreAccess(ZRGameCore::Progress::ProgressManager* progressManager,
                                         ZRGameCore::Bank::BaseBank* bank)
    : m_progressManagerAccess(std::make_unique<ProgressManagerAccess>(progressManager)),
      m_bankAccess(std::make_unique<BankAccess>(bank)),
      m_surveyManager(std::make_unique<ZRGameCore::Survey::SurveyManager>()) {}

Umbrella::GameCoreAccess::~GameCoreAccess() = default;

int Umbrella::GameCoreAccess::CurrentLevel() {
    const GameCoreAccess* gameCore = GameCore();
    return gameCore ? gameCore->ProgressManager()->GetCurrentLevel() : 0;
}

void Umbrella::GameCoreAccess::ShowSurvey(bool /*noCheck*/) { m_surveyManager->ShowSurvey(); }

bool Umbrella::GameCoreAccess::CanShowSurvey() const { return m_surveyManager->CanShowSurvey(); }

Umbrella::GameCoreAccess::ProgressManagerAccess::ProgressManagerAccess(
    ZRGameCore::Progress::ProgressManager* progressManager)
    : m_progressManager(progressManager) {}

int Umbrella::GameCoreAccess::ProgressManagerAccess::GetCurrentLevel() const {
    return m_progressManager ? m_progressManager->CurrentLevel() : 0;
}

int Umbrella::GameCoreAccess::ProgressManagerAccess::GetCurrentStage() const {
    return m_progressManager ? m_progressManager->CurrentStage() : 0;
}

int Umbrella::GameCoreAccess::ProgressManagerAccess::GetLastActiveLevel() const {
    return m_progressManager ? m_progressManager->LastActiveLevel() : 0;
}

int Umbrella::GameCoreAccess::ProgressManagerAccess::GetLastActiveStage() const {
    return m_progressManager ? m_progressManager->LastActiveStage() : 0;
}

void Umbrella::GameCoreAccess::ProgressManagerAccess::StartStage(int stageNumber, int levelNumber,
                                                                 const std::optional<std::string>& levelId) {
    if (m_progressManager) m_progressManager->StartStage(stageNumber, levelNumber, levelId);
}

bool Umbrella::GameCoreAccess::ProgressManagerAccess::CompleteStage(int levelSize, int score, int stageNumber,
                                                                    const std::optional<std::string>& levelId) {
    return m_progressManager && m_progressManager->CompleteStage(levelSize, score, stageNumber, levelId);
}

void Umbrella::GameCoreAccess::ProgressManagerAccess::FailStage(int score, int stageNumber,
                                                                const std::optional<std::string>& levelId) {
    if (m_progressManager) m_progressManager->FailStage(score, stageNumber, levelId);
}

void Umbrella::GameCoreAccess::ProgressManagerAccess::QuitStage(int score, int stageNumber,
                                                                const std::optional<std::string>& levelId) {
    if (m_progressManager) m_progressManager->QuitStage(score, stageNumber, levelId);
}

void Umbrella::GameCoreAccess::ProgressManagerAccess::OverrideLevel(int level) {
    if (m_progressManager) m_progressManager->OverrideLevel(level);
}

void Umbrella::GameCoreAccess::ProgressManagerAccess::OverrideStage(int stage) {
    if (m_progressManager) m_progressManager->OverrideStage(stage);
}

void Umbrella::GameCoreAccess::ProgressManagerAccess::OverrideLastActiveLevel(int level) {
    if (m_progressManager) m_progressManager->OverrideLastActiveLevel(level);
}

bool Umbrella::GameCoreAccess::ProgressManagerAccess::IsStageActive() const {
    return m_progressManager && m_progressManager->IsStageActive();
}

}  // namespace ZRCore
