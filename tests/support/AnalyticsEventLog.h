#pragma once
// The analytics events a test causes: publishes an analytics manager (with a validator that has no
// definitions, so every value passes) and keeps the table of every event it sends, through the
// debug provider (header-only: only the SDK's test programs link analytics). Needs a running
// engine: the manager makes its debug provider's object. The facade keeps the first publication
// of its run, so make one per test.

#include <string>
#include <string_view>
#include <vector>

#include "sdk/analytics/AnalyticsManager.h"
#include "sdk/analytics/DebugAnalyticsProvider.h"
#include "sdk/analytics/EventValidator.h"
#include "sdk/core/Umbrella.h"

namespace zrtest {

class AnalyticsEventLog {
public:
    using Table = ZRAnalytics::Analytics::ParameterTable;

    AnalyticsEventLog() {
        ZRCore::Umbrella::InitialiseAnalyticsUmbrella(&m_manager, &m_validator);
        m_manager.Initialize({}, nullptr);
    }
    AnalyticsEventLog(const AnalyticsEventLog&) = delete;
    AnalyticsEventLog& operator=(const AnalyticsEventLog&) = delete;

    [[nodiscard]] ZRAnalytics::Analytics::AnalyticsManager& Manager() noexcept { return m_manager; }
    [[nodiscard]] const std::vector<Table>& All() const noexcept { return m_events; }
    // The events of the name, in sending order.
    [[nodiscard]] std::vector<Table> Named(std::string_view name) const {
        std::vector<Table> named;
        for (const Table& event : m_events)
            if (Text(event, "event_info_type") == name) named.push_back(event);
        return named;
    }
    // Each "player_interaction" event as its system, action and value: "Haptics TOGGLED 0".
    [[nodiscard]] std::vector<std::string> Interactions() const {
        std::vector<std::string> interactions;
        for (const Table& event : Named("player_interaction"))
            interactions.push_back(Text(event, "app_action_context") + " " + Text(event, "app_action_type") + " " +
                                   std::to_string(Int(event, "app_action_value")));
        return interactions;
    }
    // The text under the key; empty when it is absent or not a text.
    [[nodiscard]] static std::string Text(const Table& event, std::string_view key) {
        const auto* value = event.Find(key);
        const std::string* text = value ? value->As<std::string>() : nullptr;
        return text ? *text : std::string();
    }
    [[nodiscard]] static int Int(const Table& event, std::string_view key) {
        const auto* value = event.Find(key);
        const auto* number = value ? value->As<std::int32_t>() : nullptr;
        return number ? *number : -1;
    }

private:
    ZRAnalytics::Analytics::EventValidator m_validator;
    ZRAnalytics::Analytics::AnalyticsManager m_manager;
    std::vector<Table> m_events;
    ZRCore::Subscription m_sink = ZRAnalytics::Analytics::DebugAnalyticsProvider::DebugAnalyticSent().Subscribe(
        [this](const Table& event) { m_events.push_back(event); });
};

}  // namespace zrtest
