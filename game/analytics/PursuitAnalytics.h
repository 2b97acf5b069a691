#pragma once
// The "pursuit_end" event: one per highway chase, from its start to its win or loss, with the
// level, the seconds it lasted and whether the suspect was caught. A win or loss with no chase
// under way sends nothing. Listens while its chase scene is loaded.

#include <optional>
#include <string_view>
#include <vector>

#include "game/analytics/AnalyticsObjectBase.h"
#include "game/common/MinigameType.h"
#include "platform/engine/Event.h"
#include "platform/engine/MonoBehaviour.h"

class PursuitAnalytics final : public engine::MonoBehaviour {
public:
    static constexpr std::string_view EVENT_NAME = "pursuit_end";

protected:
    void Awake() override;

private:
    void OnMinigameStarted(MinigameType type);
    void Send(bool caught);

    bool m_chaseInProgress = false;
    float m_startTime = 0.0f;
    std::optional<AnalyticsObjectBase> m_event;
    std::vector<ZRCore::Subscription> m_subscriptions;
};
