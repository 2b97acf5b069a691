/*
 * Stores the count as the AppAdValue parameter instead of a member, so the getter reads the same
 * entry the setter writes.
 */
#include "sdk/analytics/Events/RewardAdOfferedSchema.h"

#include <typeinfo>

#include "platform/engine/TypeName.h"

namespace ZRAnalytics::Analytics {

namespace P = AnalyticParameterTypes;

RewardAdOfferedSchema::RewardAdOfferedSchema() { m_eventName = "ad_reward_offered"; }

std::string RewardAdOfferedSchema::GetUniqueKeyForJoin() const {
    return engine::FullTypeName(typeid(RewardAdOfferedSchema));
}

int RewardAdOfferedSchema::OfferedCount() const { return GetDictValue<P::AppAdValue, std::int32_t>(); }

// Takes the new total, not an increment: two more offers after 3 means passing 5.
void RewardAdOfferedSchema::SetOfferedCount(int count) { SetDictValue<P::AppAdValue>(count); }

}  // namespace ZRAnalytics::Analytics
