#pragma once

#include "game/patrol/PlayerChoice.h"
#include "sdk/core/Utils/MonoSingleton.h"

// The level's decisions as the results screen grades them. This declares what the game flow and
// the story levels call; the grading and its texts come with the results screen, so for now it
// counts the decisions only.
class ResultsFlavourTextManager : public ZRCore::Utils::MonoSingleton<ResultsFlavourTextManager> {
public:
    void ClearDecisions() noexcept { m_decisionCount = 0; }
    void CompletedPoliceStoryStage() noexcept { ++m_decisionCount; }
    void RecordDecision(PlayerChoice /*choice*/) noexcept { ++m_decisionCount; }
    [[nodiscard]] int DecisionCount() const noexcept { return m_decisionCount; }

private:
    int m_decisionCount = 0;
};
