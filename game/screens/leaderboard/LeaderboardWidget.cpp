/*
 * Ranks the player, builds the column of cells and scrolls it. Build, started by Start, reads the
 * score left by SetScore, saves the new total, creates the cells and records their start
 * positions. Update scrolls once Build has finished and SetStarted has been called, in whichever
 * order these happen. Each frame puts every cell at its start position minus one shared offset,
 * and Wrap shifts start positions by whole band heights, so a few cells can cover any difference
 * in rank.
 */
#include "game/screens/leaderboard/LeaderboardWidget.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <utility>

#include "game/facade/Zarrow.h"
#include "game/save/BucketLeaderboard.h"
#include "game/screens/leaderboard/LeaderboardCell.h"
#include "game/screens/leaderboard/LeaderboardSound.h"
#include "game/screens/leaderboard/RandomAINameManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/engine/ui/RectTransform.h"
#include "sdk/settings/VornaGameSettings.h"

namespace {

using Sounds = ZRAudio::AudioSoundList::LeaderboardBlock;

// Toward zero, held inside the int range: remote settings can make any product.
int Truncated(double value) {
    // Both int limits are exact as doubles. The clamp has to come before the cast, because casting
    // a double outside the int range is undefined.
    constexpr double LOWEST = std::numeric_limits<int>::lowest();
    constexpr double HIGHEST = std::numeric_limits<int>::max();
    return static_cast<int>(std::clamp(value, LOWEST, HIGHEST));
}

}  // namespace

ZRVorna::LeaderboardSettings LeaderboardWidget::Settings() {
    const auto settings = Zarrow::GetGameSettings();
    return settings ? settings->leaderboardSettings : ZRVorna::LeaderboardSettings();
}

void LeaderboardWidget::SetParts(Parts parts) {
    m_parts = std::move(parts);
    // The raw pointers are mirrored into Refs, and later code tests these before use, as the
    // objects can be destroyed before the widget.
    m_content = m_parts.content;
    m_playerTransform = m_parts.playerTransform;
}

void LeaderboardWidget::SetScore(int score) {
    m_scoreThisGame = Truncated(static_cast<double>(Settings().scoreMultiplier * static_cast<float>(score)));
}

void LeaderboardWidget::SetStarted(Callback scrollingComplete) {
    m_scrollingComplete = std::move(scrollingComplete);
    m_started = true;
    // The spin sound loops, so it needs a stop: Scroll gives it at the end, OnDestroy if the board
    // is left earlier.
    LeaderboardSound::Play(&Sounds::gatchaSpin, true);
}

std::vector<const LeaderboardCell*> LeaderboardWidget::Cells() const {
    std::vector<const LeaderboardCell*> cells;
    // Destroyed cells are left out, so an index into the result need not be an index into the
    // column.
    for (const auto& cell : m_cells)
        if (cell) cells.push_back(cell.Get());
    return cells;
}

double LeaderboardWidget::RankFraction(int rank, const ZRVorna::LeaderboardSettings& settings) {
    return settings.totalPlayers > 0 ? 1.0 - static_cast<double>(rank) / settings.totalPlayers : 1.0;
}

int LeaderboardWidget::ScoreAt(int rank, const ZRVorna::LeaderboardSettings& settings) const {
    const float fraction = m_parts.scoreDistribution.Evaluate(static_cast<float>(RankFraction(rank, settings)));
    return Truncated(static_cast<double>(std::clamp(fraction, 0.0f, 1.0f)) * settings.topPlayerScore);
}

void LeaderboardWidget::Start() { StartCoroutine(Build()); }

engine::Routine LeaderboardWidget::Build() {
    const ZRVorna::LeaderboardSettings settings = Settings();
    m_playerScore = BucketLeaderboard::GetPlayerScore(0);
    // Added as doubles, so two large ints cannot overflow before the clamp. The earnings are read
    // here once; a later SetScore would not change the ranks.
    m_newPlayerScore = Truncated(static_cast<double>(m_playerScore) + m_scoreThisGame);
    const double scoreFraction =
        settings.topPlayerScore > 0 ? static_cast<double>(m_playerScore) / settings.topPlayerScore : 1.0;
    m_playerRank =
        Truncated(static_cast<double>(m_parts.invScoreDistribution.Evaluate(static_cast<float>(1.0 - scoreFraction))) *
                  settings.totalPlayers);
    // A seed of -1 leaves the random generator's state alone and just shuffles.
    RandomAINameManager::ShuffleList(-1);
    m_playerIndex = std::min(m_playerRank, m_parts.numCells / 2);
    // Without a walk, or when the old rank is 0, the new rank stays the old one and the column
    // does not move.
    m_newPlayerRank = m_playerRank;
    if (m_newPlayerScore >= 1) WalkRanks(settings);
    // Saved before any scrolling, so that leaving the board early keeps the new score.
    BucketLeaderboard::SetPlayerScore(m_newPlayerScore);
    Zarrow::Save();
    // Positive when the player climbs: from rank 10 to rank 8 gives 2, and the column slides down
    // by two cells.
    m_playerRankDiff = m_playerRank - m_newPlayerRank;
    CreateCells(settings);
    PlaceInColumn();
    co_await engine::NextFrame{};

    // The index can lie outside the column, because CreateCells stops at the first cell it cannot
    // instantiate.
    const bool placed = m_playerIndex >= 0 && m_playerIndex < static_cast<int>(m_cells.size());
    if (LeaderboardCell* player = m_playerCell.Get();
        player && placed && m_cells[static_cast<std::size_t>(m_playerIndex)]) {
        // The two cells have different parents, so the world position is copied and not the local
        // one.
        player->transform()->SetPosition(m_cells[static_cast<std::size_t>(m_playerIndex)]->transform()->position());
        player->gameObject()->SetActive(true);
    }
    co_await engine::NextFrame{};

    // No wait separates this from the loop below, so Update cannot scroll cells whose start
    // position is still unset.
    m_initialised = true;
    for (const auto& cell : m_cells)
        if (cell) cell->SetStartLocalPos(cell->transform()->localPosition());
}

// Suppose ranks 10, 9 and 8 score 1200, 1622 and 2044, and the player goes from 1200 to 1700. Rank
// 10 confirms the old rank, rank 9 is still below 1700, and rank 8 ends the walk: the new rank is
// the first whose score is not below the new score.
void LeaderboardWidget::WalkRanks(const ZRVorna::LeaderboardSettings& settings) {
    // Never below 1: the top rank is reached only by a player who already held it.
    for (int rank = m_playerRank; rank > 0; --rank) {
        const int score = ScoreAt(rank, settings);
        if (m_playerScore >= score) m_playerRank = rank;
        m_newPlayerRank = rank;
        if (m_newPlayerScore <= score) break;
    }
}

void LeaderboardWidget::CreateCells(const ZRVorna::LeaderboardSettings& settings) {
    // With 11 cells half is 5. A player at rank 40 sits at index 5 among ranks 35 to 45. At rank
    // 2, above is 3, so the column runs from rank -3 to 7 and the player is again at index 5. Wrap
    // hides the negative ranks once the scroll runs.
    const int half = m_parts.numCells / 2;
    engine::Transform* content = m_content ? m_content->transform() : nullptr;
    for (int i = 0; i < m_parts.numCells; ++i) {
        auto* cell = engine::Object::Instantiate<LeaderboardCell>(m_parts.cellPrefab, content);
        if (!cell) return;
        const std::string name = RandomAINameManager::GetRandomName();
        int rank = m_playerRank - half + i;
        if (m_playerRank <= half) {
            // Near the top the column starts up to rankOffset places above rank 0.
            const int above = std::min(half - m_playerRank, m_parts.rankOffset);
            rank = i - above;
            m_playerIndex = m_playerRank + above;
        }
        if (i == m_playerIndex) {
            // The player's cell is an extra one under its own parent, so it stands still while the
            // column slides beneath it; the column keeps an opponent cell at this index too. It
            // shows the new score at once but the old rank, which Scroll then counts up, and stays
            // hidden until Build has placed it.
            if (auto* player =
                    engine::Object::Instantiate<LeaderboardCell>(m_parts.cellPrefab, m_playerTransform.Get())) {
                player->SetAsPlayer();
                player->Configure(BucketLeaderboard::GetPlayerName({}).value_or(std::string()), m_newPlayerScore,
                                  m_playerRank);
                player->gameObject()->SetActive(false);
                m_playerCell = player;
            }
        }
        cell->Configure(name, ScoreAt(rank, settings), rank);
        m_cells.emplace_back(cell);
    }
}

void LeaderboardWidget::PlaceInColumn() const {
    if (!m_content || m_cells.empty()) return;
    const engine::Rect band = m_content->rect();
    const float cellHeight = band.height / static_cast<float>(m_cells.size());
    // Each cell is centred in its row, hence the 0.5: with a band of 1100 and 11 cells the centres
    // lie 50, 150, 250 and so on below the top.
    for (std::size_t i = 0; i < m_cells.size(); ++i)
        if (LeaderboardCell* cell = m_cells[i].Get())
            cell->transform()->SetLocalPosition(
                {0.0f, band.yMax() - (static_cast<float>(i) + 0.5f) * cellHeight, 0.0f});
}

void LeaderboardWidget::Update() {
    if (m_initialised && m_started) Scroll(Settings());
}

void LeaderboardWidget::Scroll(const ZRVorna::LeaderboardSettings& settings) {
    if (!m_content || m_cells.empty()) return;
    const engine::Rect band = m_content->rect();
    const float distance = band.height / static_cast<float>(m_cells.size()) * static_cast<float>(m_playerRankDiff);
    m_timer += engine::Time::deltaTime();
    const float progress = m_parts.scrollTime > 0.0f ? m_parts.curve.Evaluate(m_timer / m_parts.scrollTime) : 1.0f;
    float offset = distance * progress;
    // The last frame takes the full distance whatever the curve returned, so the cells land
    // exactly on their rows. Clearing m_started stops further scrolling, but the rest of this
    // frame still runs to place them.
    if (m_timer > m_parts.scrollTime) {
        LeaderboardSound::StopAll();
        LeaderboardSound::Play(&Sounds::gatchaStopped, false);
        m_started = false;
        if (LeaderboardCell* player = m_playerCell.Get()) player->ScrollFinished();
        if (m_scrollingComplete) m_scrollingComplete();
        offset = distance;
    }
    // The change is cut toward zero: from rank 10 to 8 at progress 0.6 it is -1.2, so -1, and the
    // cell shows 9. The new rank appears when progress reaches 1.
    if (LeaderboardCell* player = m_playerCell.Get())
        player->UpdateRank(m_playerRank + Truncated(static_cast<double>(std::clamp(progress, 0.0f, 1.0f)) *
                                                    (m_newPlayerRank - m_playerRank)));
    for (const auto& cell : m_cells)
        if (cell) Wrap(*cell, offset, settings);
}

void LeaderboardWidget::Wrap(LeaderboardCell& cell, float offset, const ZRVorna::LeaderboardSettings& settings) const {
    const engine::Rect band = m_content->rect();
    const auto place = [&cell, offset] {
        engine::Vector3 position = cell.StartLocalPos();
        position.y -= offset;
        cell.transform()->SetLocalPosition(position);
        return position.y;
    };
    const int cellCount = static_cast<int>(m_cells.size());
    float y = place();
    bool moved = false;
    // A band of no height has no ends to wrap at.
    if (band.height > 0.0f) {
        // A loop, since one long frame can carry a cell past several band heights. Moving the
        // start position, and not the current one, keeps the shift for later frames.
        for (; y > band.yMax(); y = place(), moved = true) {
            cell.SetStartLocalPos(cell.StartLocalPos() - engine::Vector3(0.0f, band.height, 0.0f));
            cell.UpdateRank(cell.Rank() + cellCount);
        }
        // With 11 cells, a cell of rank 12 that drops out at the bottom returns at the top as rank
        // 1.
        for (; y < band.yMin(); y = place(), moved = true) {
            cell.SetStartLocalPos(cell.StartLocalPos() + engine::Vector3(0.0f, band.height, 0.0f));
            cell.UpdateRank(cell.Rank() - cellCount);
        }
    }
    // Once after all shifts, so a cell that crossed several bands uses up a single name.
    if (moved) cell.Configure(RandomAINameManager::GetRandomName(), ScoreAt(cell.Rank(), settings), cell.Rank());
    // The player's cell stands for the new rank, so the opponent cell of that rank is hidden or
    // the two would overlap at the end.
    cell.gameObject()->SetActive(cell.Rank() != m_newPlayerRank && cell.Rank() >= 0);
}

void LeaderboardWidget::OnDestroy() {
    BaseBehaviour::OnDestroy();
    LeaderboardSound::StopAll();
}
