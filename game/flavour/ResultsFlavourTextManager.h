#pragma once
// The level's decisions as the results screen grades them: each recorded decision counts, and adds
// its points by how well it fits the worst crime of the driver handed over for it. The result
// texts that the score chooses come with the results screen. Main thread only.

#include "game/patrol/PlayerChoice.h"
#include "sdk/core/Utils/MonoSingleton.h"

class ResultsFlavourTextManager : public ZRCore::Utils::MonoSingleton<ResultsFlavourTextManager> {
public:
    void ClearDecisions() noexcept;
    // A passed story stage counts as a good decision.
    void CompletedPoliceStoryStage() noexcept;
    // Graded against the worst crime of the driver of the car stored for hand-over (none counts as
    // good); a bribe always gets the good points, and a choice that grades nothing only counts.
    void RecordDecision(PlayerChoice choice);

    [[nodiscard]] int AmountOfDecisions() const noexcept { return m_amountOfDecisions; }
    [[nodiscard]] float CurrentScore() const noexcept { return m_currentScore; }

private:
    float m_goodDecision = 2.0f;
    float m_neutralDecision = 1.0f;
    float m_badDecision = 0.0f;
    int m_amountOfDecisions = 0;
    float m_currentScore = 0.0f;
};
