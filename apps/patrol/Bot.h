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
    // How often a player glances at a screen that asks nothing of them, in seconds.
    static constexpr float GLANCE_SECONDS = 0.1f;

    explicit Bot(PlayPolicy policy) : m_policy(std::move(policy)) {}

    // Once a frame: a tap lasts one frame.
    void EndTap() { m_hands.EndTap(); }
    // Whether the bot looks at the screen now, its last action having had time to show.
    [[nodiscard]] bool Looks(float now) const noexcept { return now >= m_lookAgainAt; }
    // The row the bot acts on, looking now, or null when nothing applies.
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
