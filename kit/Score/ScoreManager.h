#pragma once
// The running score and the best scores per placement (a name that keeps score tables apart, such
// as a mode or a level). The best score of a placement is kept in the gameplay-submodule bucket and
// saved as soon as it is beaten; the run best of each placement lives only as long as the process.
// Main thread only.

#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/engine/Event.h"
#include "sdk/base/Utils/MonoSingleton.h"

namespace ZRGameplay {

class ScoreManager : public ZRCore::Utils::MonoSingleton<ScoreManager> {
public:
    // The default placement id, spelled as stored files have it.
    static constexpr std::string_view DEFAULT = "Detaulf";
    // Prefix of the preferences-store key under which older builds kept a placement's best score.
    static constexpr std::string_view BEST_SCORE = "bestScore";

    [[nodiscard]] static ZRCore::Event<int>& ScoreChanged();
    [[nodiscard]] static ZRCore::Event<>& PlacementChanged();

    [[nodiscard]] int Score() const noexcept { return m_score; }
    [[nodiscard]] int BestScore() const noexcept { return m_bestScore; }
    [[nodiscard]] int BestSessionScore() const noexcept { return m_bestSessionScore; }
    [[nodiscard]] const std::string& ScorePlacement() const noexcept { return m_scorePlacement; }

    // Raises ScoreChanged even for 0.
    void AddScore(int amount);
    // Raises ScoreChanged only when the score changes.
    void SetScore(int score);
    void ChangePlacement(const std::string& placement);
    // At the end of a game: records a new best (stored and saved) and a new run best, then the
    // score goes back to 0.
    void UpdateScores();
    // The best score of the placement; an empty placement means the current one.
    [[nodiscard]] int GetBestScore(std::string_view placement = {}) const;

protected:
    void Init() override;

private:
    void Setup();
    [[nodiscard]] static int ReadBestScore(std::string_view placement);

    int m_score = 0;
    int m_bestScore = 0;
    int m_bestSessionScore = 0;
    std::string m_scorePlacement{DEFAULT};
    std::unordered_map<std::string, int> m_sessionScoreSave;
};

}  // namespace ZRGameplay
