#pragma once
// An analytics event that stays open in the analytics manager and collects values until it is
// closed. Events share a join id by their join key: adding an open event to the manager records a
// new join id under its key (SetAsNewInstance), and every event of that key carries the latest
// one when it is sent.

#include <string>

#include "sdk/analytics/BaseSchema.h"

namespace ZRAnalytics::Analytics {

class OpenSchema : public BaseSchema {
public:
    // Also stamps "event_join_id" when the event requires a join key and one is recorded.
    void ApplySpecialParams() override;
    [[nodiscard]] virtual bool RequiresJoinKey() const { return true; }
    [[nodiscard]] virtual std::string GetUniqueKeyForJoin() const = 0;

    // Records a new join id under this event's join key.
    void SetAsNewInstance();

protected:
    OpenSchema() = default;
};

}  // namespace ZRAnalytics::Analytics
