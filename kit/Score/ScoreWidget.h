#pragma once
// Shows the score manager's numbers on a start, game or game-over screen. A game-over widget ends
// the game's scoring: it reads the score and the records, runs the manager's UpdateScores once,
// shows the numbers as they were before the update and marks a new best or run best. Every number
// is its decimal digits followed by the suffix; a missing text is skipped. Main thread only.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/ui/Text.h"

namespace ZRGameplay {

class ScoreWidget : public engine::MonoBehaviour {
public:
    enum class TYPE : std::int32_t { START = 0, GAME = 1, GAMEOVER = 2 };

    // Scene data.
    void SetWhere(TYPE where) noexcept { m_where = where; }
    void SetTexts(engine::ui::Text* score, engine::ui::Text* bestScore, engine::ui::Text* sessionBestScore);
    void SetSuffix(std::string suffix) { m_suffix = std::move(suffix); }
    void SetUseUpdatedRecords(bool useUpdatedRecords) noexcept { m_useUpdatedRecords = useUpdatedRecords; }
    void SetTags(engine::GameObject* bestTag, engine::GameObject* dailyBestTag);
    void SetToDisable(std::vector<engine::GameObject*> onBest, std::vector<engine::GameObject*> onSessionBest);

protected:
    void Start() override;
    void OnEnable() override;

private:
    void Setup();
    void SetupGameOver();
    void Show(engine::ui::Text* text, int value) const;
    static void SetActive(const std::vector<engine::Ref<engine::GameObject>>& objects, bool active);

    TYPE m_where = TYPE::START;
    engine::Ref<engine::ui::Text> m_score;
    engine::Ref<engine::ui::Text> m_bestScore;
    engine::Ref<engine::ui::Text> m_sessionBestScore;
    std::string m_suffix;
    bool m_useUpdatedRecords = false;
    engine::Ref<engine::GameObject> m_bestTag;
    engine::Ref<engine::GameObject> m_dailyBestTag;
    std::vector<engine::Ref<engine::GameObject>> m_toDisableOnBest;
    std::vector<engine::Ref<engine::GameObject>> m_toDisableOnSessionBest;
    bool m_started = false;
    ZRCore::Subscription m_placementChanged;
    ZRCore::Subscription m_scoreChanged;
};

}  // namespace ZRGameplay
