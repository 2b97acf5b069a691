#pragma once

#include <memory>
#include <optional>
#include <string>

#include "sdk/core/Umbrella.h"
#include "sdk/economy/Bank/BaseBank.h"
#include "sdk/economy/Progress/ProgressManager.h"
#include "sdk/economy/Survey/SurveyManager.h"

namespace ZRCore {

// The game-core part of the facade: the progress manager, the bank, and the player survey, whose
// manager this part owns.
class Umbrella::GameCoreAccess {
public:
    class ProgressManagerAccess;
    class BankAccess;

    GameCoreAccess(ZRGameCore::Progress::ProgressManager* progressManager, ZRGameCore::Bank::BaseBank* bank);
    ~GameCoreAccess();

    [[nodiscard]] ProgressManagerAccess* ProgressManager() const noexcept { return m_progressManagerAccess.get(); }
    [[nodiscard]] BankAccess* Bank() const noexcept { return m_bankAccess.get(); }
    // The current level index of the facade's progress manager; 0 before the game core has joined.
    [[nodiscard]] static int CurrentLevel();

    // Shows the survey at once; the survey's rules are not asked, whatever noCheck says.
    void ShowSurvey(bool noCheck);
    [[nodiscard]] bool CanShowSurvey() const;

private:
    std::unique_ptr<ProgressManagerAccess> m_progressManagerAccess;
    std::unique_ptr<BankAccess> m_bankAccess;
    std::unique_ptr<ZRGameCore::Survey::SurveyManager> m_surveyManager;
};

// Guarded: without a progress manager every number is 0, every flag false and every command does
// nothing.
class Umbrella::GameCoreAccess::ProgressManagerAccess {
public:
    explicit ProgressManagerAccess(ZRGameCore::Progress::ProgressManager* progressManager);

    [[nodiscard]] int GetCurrentLevel() const;
    [[nodiscard]] int GetCurrentStage() const;
    [[nodiscard]] int GetLastActiveLevel() const;
    [[nodiscard]] int GetLastActiveStage() const;
    void StartStage(int stageNumber, int levelNumber, const std::optional<std::string>& levelId);
    // True when this completed the level.
    bool CompleteStage(int levelSize, int score, int stageNumber, const std::optional<std::string>& levelId);
    void FailStage(int score, int stageNumber, const std::optional<std::string>& levelId);
    void QuitStage(int score, int stageNumber, const std::optional<std::string>& levelId);
    void OverrideLevel(int level);
    void OverrideStage(int stage);
    void OverrideLastActiveLevel(int level);
    // True while a stage is started.
    [[nodiscard]] bool IsStageActive() const;

private:
    ZRGameCore::Progress::ProgressManager* m_progressManager;
};

class Umbrella::GameCoreAccess::BankAccess {
public:
    explicit BankAccess(ZRGameCore::Bank::BaseBank* baseBank) noexcept : m_baseBank(baseBank) {}

    // Null when no bank is configured.
    [[nodiscard]] ZRGameCore::Bank::BaseBank* BaseBank() const noexcept { return m_baseBank; }

private:
    ZRGameCore::Bank::BaseBank* m_baseBank;
};

}  // namespace ZRCore
