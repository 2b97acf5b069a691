#include "sdk/economy/Progress/ProgressManager.h"

namespace ZRGameCore::Progress {

int ProgressManager::CurrentLevel() const { return 0; }

int ProgressManager::CurrentStage() const { return 0; }

int ProgressManager::LastActiveLevel() const { return 0; }

int ProgressManager::LastActiveStage() const { return 0; }

void ProgressManager::StartStage(int /*stageNumber*/, int /*levelNumber*/,
                                 const std::optional<std::string>& /*levelId*/) {}

bool ProgressManager::CompleteStage(int /*levelSize*/, int /*score*/, int /*stageNumber*/,
                                    const std::optional<std::string>& /*levelId*/) {
    return false;
}

void ProgressManager::FailStage(int /*score*/, int /*stageNumber*/, const std::optional<std::string>& /*levelId*/) {}

void ProgressManager::QuitStage(int /*score*/, int /*stageNumber*/, const std::optional<std::string>& /*levelId*/) {}

void ProgressManager::OverrideLevel(int /*level*/) {}

void ProgressManager::OverrideStage(int /*stage*/) {}

void ProgressManager::OverrideLastActiveLevel(int /*level*/) {}

bool ProgressManager::IsStageActive() const { return false; }

}  // namespace ZRGameCore::Progress
