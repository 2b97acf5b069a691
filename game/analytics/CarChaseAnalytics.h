#pragma once
// The "generic_event_0" event of a driving chase: one from each game start or chase restart to the
// level's completion, the restart that ends the attempt or a skip, with the level, the seconds and
// the outcome ("fail_skipped", "fail", "skipped" or "success"). Each attempt starts with a clean
// record, so that a crash or skip is told only of the attempt it happened in. Listens while its
// chase scene is loaded.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/analytics/AnalyticsObjectBase.h"
#include "platform/engine/Event.h"
#include "platform/engine/MonoBehaviour.h"

class CarChaseAnalytics final : public engine::MonoBehaviour {
public:
    static constexpr std::string_view EVENT_NAME = "generic_event_0";

protected:
    void Awake() override;

private:
    void Open();
    void OnSkipStarted();
    void Close();
    [[nodiscard]] std::string Outcome() const;

    float m_startTime = 0.0f;
    bool m_skipped = false;
    bool m_crashed = false;
    std::optional<AnalyticsObjectBase> m_event;
    std::vector<ZRCore::Subscription> m_subscriptions;
};
