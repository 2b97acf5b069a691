#pragma once
// One row of the simulated leaderboard: a name, a score and a position (the rank plus one), with a
// gold background for the top rank and a highlight on the player's own row. The top three ranks
// hold their medal animation; the player's row plays its intro and, when the scroll has ended,
// its outro. Main thread only.

#include <string>
#include <string_view>

#include "platform/engine/GameObject.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/maths/MathTypes.h"

class AnimatorHelper;
namespace engine::ui {
class Text;
}

class LeaderboardCell : public engine::MonoBehaviour {
public:
    static constexpr std::string_view ANIM_LEADERBOARDCELL_1ST = "LeaderboardCell-1st";
    static constexpr std::string_view ANIM_LEADERBOARDCELL_2ND = "LeaderboardCell-2nd";
    static constexpr std::string_view ANIM_LEADERBOARDCELL_3RD = "LeaderboardCell-3rd";
    static constexpr std::string_view ANIM_LEADERBOARDCELL_INTRO = "LeaderboardCell-Intro";
    static constexpr std::string_view ANIM_LEADERBOARDCELL_OUTRO = "LeaderboardCell-Outro";

    struct Parts {
        AnimatorHelper* animator = nullptr;
        engine::ui::Text* name = nullptr;
        engine::ui::Text* coins = nullptr;
        engine::ui::Text* position = nullptr;
        engine::GameObject* coinIcon = nullptr;
        engine::GameObject* playerCell = nullptr;
        engine::GameObject* goldBG = nullptr;
    };

    // Template data.
    void SetParts(const Parts& parts);

    void Configure(const std::string& name, int score, int rank);
    void UpdateRank(int rank);
    void SetAsPlayer();
    void ScrollFinished();

    [[nodiscard]] int Rank() const noexcept { return m_rank; }
    [[nodiscard]] int Score() const noexcept { return m_score; }
    [[nodiscard]] bool IsPlayer() const noexcept { return m_isPlayer; }
    [[nodiscard]] const engine::Vector3& StartLocalPos() const noexcept { return m_startLocalPos; }
    void SetStartLocalPos(const engine::Vector3& position) noexcept { m_startLocalPos = position; }

protected:
    void Start() override;
    void Update() override;

private:
    void Play(std::string_view state) const;

    engine::Ref<AnimatorHelper> m_animator;
    engine::Ref<engine::ui::Text> m_name;
    engine::Ref<engine::ui::Text> m_coins;
    engine::Ref<engine::ui::Text> m_position;
    engine::Ref<engine::GameObject> m_coinIcon;
    engine::Ref<engine::GameObject> m_playerCell;
    engine::Ref<engine::GameObject> m_goldBG;
    int m_rank = 0;
    int m_score = 0;
    bool m_isPlayer = false;
    engine::Vector3 m_startLocalPos{0.0f};
};
