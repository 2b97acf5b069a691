#pragma once
// The autoplay's player: each frame it looks at the screen and, once its last action has had
// time to show, takes the action of the policy's row for what it sees, with its own hands.

#include <string_view>

#include "Hands.h"
#include "PlayPolicy.h"
#include "ScreenView.h"

class Bot {
public:
    // What the bot reports when no row applies.
    static constexpr std::string_view NOTHING_TO_PRESS = "nothing to press";

    explicit Bot(PlayPolicy policy) : m_policy(std::move(policy)) {}

    // The row the bot would act on now, or null while it waits or nothing applies.
    [[nodiscard]] const PlayRow* Choose(const ScreenView& view, float now);
    void Act(const PlayRow& row, const ScreenView& view, float now);
    // The situation of the latest choice.
    [[nodiscard]] std::string_view Situation() const noexcept { return m_situation; }
    [[nodiscard]] const PlayPolicy& Policy() const noexcept { return m_policy; }
    void LiftAll() { m_hands.LiftAll(); }

private:
    PlayPolicy m_policy;
    Hands m_hands;
    float m_lookAgainAt = 0.0f;
    std::string_view m_situation = NOTHING_TO_PRESS;
};
