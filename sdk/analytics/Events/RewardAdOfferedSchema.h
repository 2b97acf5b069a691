#pragma once

#include <string>

#include "sdk/analytics/OpenSchema.h"

namespace ZRAnalytics::Analytics {

// "ad_reward_offered": how many reward ads were offered this session. Callers get-or-join it and add
// to the count; the session flush sends it.
class RewardAdOfferedSchema : public OpenSchema {
public:
    RewardAdOfferedSchema();

    [[nodiscard]] bool RequiresJoinKey() const override { return false; }
    [[nodiscard]] std::string GetUniqueKeyForJoin() const override;

    // 0 until set.
    [[nodiscard]] int OfferedCount() const;
    void SetOfferedCount(int count);
};

}  // namespace ZRAnalytics::Analytics
