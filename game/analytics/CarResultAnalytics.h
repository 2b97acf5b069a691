#pragma once
// The "car_result" event: one per car whose driver's details were shown, telling what the officer
// did with it on patrol (let go, follow, ram, and how often) and in the interrogation, and whether
// the car had been put in place of another. Listens while its scene is loaded.

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "game/analytics/AnalyticsObjectBase.h"
#include "game/common/MinigameType.h"
#include "game/common/PlayerChoice.h"
#include "platform/engine/Event.h"
#include "platform/engine/MonoBehaviour.h"

class Car;
class Driver;

class CarResultAnalytics final : public engine::MonoBehaviour {
public:
    static constexpr std::string_view EVENT_NAME = "car_result";
    static constexpr std::string_view NOT_USED_ANALYTIC = "not_used";

    // Clears the counters and flags as after a send, leaving the open event as it is.
    void Reset() noexcept;

protected:
    void Awake() override;

private:
    void OnShowDriverInfo(const Driver* driver);
    void OnButtonPressed(PlayerChoice choice, MinigameType type);
    void OnPatrolButton(PlayerChoice choice);
    void Send();

    std::optional<AnalyticsObjectBase> m_event;
    PlayerChoice m_scanChoice = PlayerChoice::NONE;
    std::int32_t m_letGoCount = 0;
    std::int32_t m_paCount = 0;
    std::int32_t m_ramCount = 0;
    bool m_forcedDriver = false;
    std::vector<ZRCore::Subscription> m_subscriptions;
};
