#pragma once

#include <optional>
#include <string>

namespace ZRGameCore::Progress {

// The SDK's record of where the player stands: the current level and stage, the last started ones,
// and the stage that is running.
class ProgressManager {
public:
    // 0-based indices.
    [[nodiscard]] int CurrentLevel() const;
    [[nodiscard]] int CurrentStage() const;
    [[nodiscard]] int LastActiveLevel() const;
    [[nodiscard]] int LastActiveStage() const;

    // A stage or level number below 0 stands for the current one.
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
};

}  // namespace ZRGameCore::Progress
