#pragma once
// The simulated leaderboard's column: the player's lifetime score grows by this level's earnings
// times the score multiplier and is saved at once, the player's old and new ranks among the
// configured number of players come from score-distribution curves, and a column of opponent cells
// with invented names and scores slides past the player's cell while its rank counts from the old
// to the new one. Cells that leave the bottom of the band come back at the top with better ranks.
//
// Ranks count from 0 (the top player). A rank fraction is 1 - rank / totalPlayers, so the top of
// the board is 1; a score fraction is score / topPlayerScore. Settings of 0 players or a top score
// of 0 make every fraction 1 rather than divide by zero. Main thread only.

#include <functional>
#include <vector>

#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Template.h"
#include "platform/engine/maths/AnimationCurve.h"
#include "sdk/base/Utils/BaseBehaviour.h"
#include "sdk/settings/LeaderboardSettings.h"

class LeaderboardCell;
namespace engine {
class Transform;
}
namespace engine::ui {
class RectTransform;
}

class LeaderboardWidget : public ZRCore::Utils::BaseBehaviour {
public:
    using Callback = std::function<void()>;

    struct Parts {
        int numCells = 0;
        engine::TemplateRef cellPrefab;
        // Holds the opponents' cells; its rectangle is the visible band.
        engine::ui::RectTransform* content = nullptr;
        // Holds the player's cell, drawn over the column.
        engine::Transform* playerTransform = nullptr;
        float scrollTime = 5.0f;
        // The scroll's progress over its time, 0 to 1.
        engine::AnimationCurve curve;
        // Rank fraction to score fraction, and back: (1 - score fraction) to rank / totalPlayers.
        engine::AnimationCurve scoreDistribution;
        engine::AnimationCurve invScoreDistribution;
        int rankOffset = 6;
    };

    // The backend's leaderboard settings, read at each use; the defaults without a settings object.
    [[nodiscard]] static ZRVorna::LeaderboardSettings Settings();

    // Template data.
    void SetParts(Parts parts);

    // Before the widget's first frame: this level's earnings, as score before the multiplier.
    void SetScore(int score);
    // Starts the scroll; scrollingComplete runs when it has ended.
    void SetStarted(Callback scrollingComplete);

    [[nodiscard]] int PlayerRank() const noexcept { return m_playerRank; }
    [[nodiscard]] int NewPlayerRank() const noexcept { return m_newPlayerRank; }
    [[nodiscard]] int NewPlayerScore() const noexcept { return m_newPlayerScore; }
    [[nodiscard]] bool Initialised() const noexcept { return m_initialised; }
    [[nodiscard]] const LeaderboardCell* PlayerCell() const noexcept { return m_playerCell.Get(); }
    [[nodiscard]] std::vector<const LeaderboardCell*> Cells() const;

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    engine::Routine Build();
    // The old rank refined and the new one found, walking up from the old rank.
    void WalkRanks(const ZRVorna::LeaderboardSettings& settings);
    void CreateCells(const ZRVorna::LeaderboardSettings& settings);
    // The cells one under another from the top of the band, as a vertical layout places them.
    void PlaceInColumn() const;
    void Scroll(const ZRVorna::LeaderboardSettings& settings);
    // A cell that left the band comes back at its other end with the rank there, a new score and
    // a new name.
    void Wrap(LeaderboardCell& cell, float offset, const ZRVorna::LeaderboardSettings& settings) const;
    [[nodiscard]] int ScoreAt(int rank, const ZRVorna::LeaderboardSettings& settings) const;
    [[nodiscard]] static double RankFraction(int rank, const ZRVorna::LeaderboardSettings& settings);

    Parts m_parts;
    engine::Ref<engine::ui::RectTransform> m_content;
    engine::Ref<engine::Transform> m_playerTransform;
    float m_timer = 0.0f;
    bool m_initialised = false;
    bool m_started = false;
    int m_playerIndex = 0;
    int m_playerRank = 0;
    int m_newPlayerRank = 0;
    int m_playerRankDiff = 0;
    int m_newPlayerScore = 0;
    int m_scoreThisGame = 0;
    int m_playerScore = 0;
    engine::Ref<LeaderboardCell> m_playerCell;
    std::vector<engine::Ref<LeaderboardCell>> m_cells;
    Callback m_scrollingComplete;
};
