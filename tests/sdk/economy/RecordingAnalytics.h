#pragma once
// An analytics manager that keeps every event handed to it, so that a test reads what was sent.
// Sent<TParam> and Sends<TParam> read an event's value of a parameter.

#include <memory>
#include <utility>
#include <vector>

#include "sdk/analytics/AnalyticsManager.h"
#include "sdk/analytics/BaseSchema.h"
#include "sdk/analytics/ClosedSchema.h"

namespace zrtest {

class RecordingAnalytics : public ZRAnalytics::Analytics::AnalyticsManager {
public:
    void AddInstantEvent(std::unique_ptr<ZRAnalytics::Analytics::ClosedSchema> event) override {
        m_events.push_back(std::move(event));
    }

    // The events of kind T, in sending order.
    template <typename T>
    [[nodiscard]] std::vector<const T*> Events() const {
        std::vector<const T*> events;
        for (const auto& event : m_events)
            if (const auto* typed = dynamic_cast<const T*>(event.get())) events.push_back(typed);
        return events;
    }
    void Clear() noexcept { m_events.clear(); }

private:
    std::vector<std::unique_ptr<ZRAnalytics::Analytics::ClosedSchema>> m_events;
};

// The event's value of the parameter; the value type's default when it has none.
template <typename TParam>
[[nodiscard]] typename TParam::Value Sent(const ZRAnalytics::Analytics::BaseSchema& event) {
    return event.GetDictValue<TParam, typename TParam::Value>();
}

template <typename TParam>
[[nodiscard]] bool Sends(const ZRAnalytics::Analytics::BaseSchema& event) {
    return event.GetRawDataDictionary().Contains(TParam::NAME);
}

}  // namespace zrtest
