/*
 * Fills one leaderboard row and picks its animation from its rank. Configure sets the row's
 * contents, UpdateRank renumbers it as it moves, and Update replays the medal state that matches
 * the stored rank. Parts left null are skipped.
 */
#include "game/screens/leaderboard/LeaderboardCell.h"

#include <array>
#include <cstddef>

#include "game/screens/leaderboard/LeaderboardWidget.h"
#include "platform/engine/maths/Mathf.h"
#include "platform/engine/ui/Text.h"
#include "sdk/core/UI/AnimatorHelper.h"

namespace {

constexpr std::array MEDALS{LeaderboardCell::ANIM_LEADERBOARDCELL_1ST, LeaderboardCell::ANIM_LEADERBOARDCELL_2ND,
                            LeaderboardCell::ANIM_LEADERBOARDCELL_3RD};

}  // namespace

void LeaderboardCell::SetParts(const Parts& parts) {
    m_animator = parts.animator;
    m_name = parts.name;
    m_coins = parts.coins;
    m_position = parts.position;
    m_coinIcon = parts.coinIcon;
    m_playerCell = parts.playerCell;
    m_goldBG = parts.goldBG;
}

// The rank is zero-based: rank 0 shows position 1 and the gold background.
void LeaderboardCell::Configure(const std::string& name, int score, int rank) {
    if (m_name) m_name->SetText(name);
    if (m_coins) m_coins->SetText(std::to_string(score));
    UpdateRank(rank);
    m_score = score;
    if (m_goldBG) m_goldBG->SetActive(rank == 0);
}

void LeaderboardCell::UpdateRank(int rank) {
    if (m_position) m_position->SetText(std::to_string(rank + 1));
    m_rank = rank;
}

// Has to come before Start, which reads the flag once to decide on the intro.
void LeaderboardCell::SetAsPlayer() {
    if (m_playerCell) m_playerCell->SetActive(true);
    m_isPlayer = true;
}

void LeaderboardCell::ScrollFinished() { Play(ANIM_LEADERBOARDCELL_OUTRO); }

void LeaderboardCell::Start() {
    // Scores are in coins only when the board does not multiply them.
    if (m_coinIcon)
        m_coinIcon->SetActive(engine::Mathf::Approximately(1.0f, LeaderboardWidget::Settings().scoreMultiplier));
    if (m_isPlayer) Play(ANIM_LEADERBOARDCELL_INTRO);
}

void LeaderboardCell::Update() {
    // Ranks 0 to 2 index MEDALS directly; rank 3 and beyond, or a negative rank, play nothing
    // here.
    if (m_rank >= 0 && m_rank < static_cast<int>(MEDALS.size())) Play(MEDALS[static_cast<std::size_t>(m_rank)]);
}

void LeaderboardCell::Play(std::string_view state) const {
    if (m_animator) m_animator->Play(state);
}
