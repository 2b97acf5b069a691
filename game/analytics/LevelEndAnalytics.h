#pragma once
// The "stage_end" event: one from each game start to the next stage completion or story failure,
// with the level, stage and level id, the seconds played, the cars scanned, whether a money truck
// was accepted, and the result ("failed" or "passed" on a story level, else the result text the
// level's decisions earned). Listens while its scene is loaded.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/analytics/AnalyticsObjectBase.h"
#include "platform/engine/Event.h"
#include "platform/engine/MonoBehaviour.h"

class LevelEndAnalytics final : public engine::MonoBehaviour {
public:
    static constexpr std::string_view EVENT_NAME = "stage_end";

    // Clears the counters and flags as after a send, leaving the open event as it is.
    void Reset() noexcept;

protected:
    void Awake() override;

private:
    void OnGameStarted();
    void OnMoneyTruckScanned();
    void Send(bool storyFailed);
    [[nodiscard]] static std::string ResultText(bool storyFailed);

    float m_startTime = 0.0f;
    std::optional<AnalyticsObjectBase> m_event;
    std::int32_t m_carsScanned = 0;
    bool m_hasAcceptedTruck = false;
    std::vector<ZRCore::Subscription> m_subscriptions;
};
