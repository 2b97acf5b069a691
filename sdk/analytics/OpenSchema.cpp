#include "sdk/analytics/OpenSchema.h"

#include <map>

#include "sdk/analytics/Guid.h"

namespace ZRAnalytics::Analytics {

namespace {

// The join id of the latest event added under each join key; lives for the process.
std::map<std::string, std::string, std::less<>>& JointKeys() {
    static std::map<std::string, std::string, std::less<>> s_jointKeys;
    return s_jointKeys;
}

}  // namespace

void OpenSchema::ApplySpecialParams() {
    BaseSchema::ApplySpecialParams();
    if (!RequiresJoinKey()) return;
    const auto found = JointKeys().find(GetUniqueKeyForJoin());
    if (found != JointKeys().end()) SetDictValue<AnalyticParameterTypes::EventJointID>(found->second);
}

void OpenSchema::SetAsNewInstance() { JointKeys()[GetUniqueKeyForJoin()] = Guid::NewGuidText(); }

}  // namespace ZRAnalytics::Analytics
