#pragma once
// The "choice_game_end" event: one per story stage, from the stage's start to the player's
// decision, with the level and stage, whether the taser was offered and used, whether the
// decision failed the stage, and the seconds it took. A restart decides nothing: the stage's event
// stays open until the analytics session's flush sends it. Listens while its story scene is loaded.

#include <optional>
#include <string_view>
#include <vector>

#include "game/analytics/AnalyticsObjectBase.h"
#include "game/common/Stage.h"
#include "platform/engine/Event.h"
#include "platform/engine/MonoBehaviour.h"

class ChoiceGameEndAnalytics final : public engine::MonoBehaviour {
public:
    static constexpr std::string_view EVENT_NAME = "choice_game_end";

protected:
    void Awake() override;

private:
    void OnStageStarted();
    void OnDecision(Stage::StagePassStates state);
    // The current stage's decision allows the taser and the backend offers it.
    [[nodiscard]] static bool TaserOffered();

    float m_startTime = 0.0f;
    std::optional<AnalyticsObjectBase> m_event;
    std::vector<ZRCore::Subscription> m_subscriptions;
};
