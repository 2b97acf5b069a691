#include "sdk/analytics/BaseSchema.h"

#include <utility>

#include "sdk/analytics/AnalyticsManager.h"
#include "sdk/analytics/EventValidator.h"
#include "sdk/analytics/Guid.h"
#include "sdk/base/Debugging/Debugger.h"
#include "sdk/base/Json/JsonSerializer.h"
#include "sdk/base/Time/TimeUtils.h"
#include "sdk/core/SaveData/BucketCore.h"
#include "sdk/core/Umbrella.h"
#include "sdk/core/Umbrella/AnalyticsAccess.h"
#include "sdk/core/Umbrella/CoreAccess.h"
#include "sdk/services/Device/VendorID.h"

namespace ZRAnalytics::Analytics {

namespace P = AnalyticParameterTypes;
using ZRCore::Umbrella;
using ZRCore::Utils::TimeUtils;

// The common, send-time and provider parameters with a handful of the event's own: most events
// never outgrow it.
constexpr std::size_t TYPICAL_PARAMETER_COUNT = 24;

BaseSchema::BaseSchema() : m_eventJoinID(Guid::NewGuidText()) {
    m_dataDictRaw.Reserve(TYPICAL_PARAMETER_COUNT);
    StampCreationParams();
}

ParameterValue BaseSchema::Text(const std::optional<std::string>& text) {
    return text ? ParameterValue(*text) : ParameterValue();
}

void BaseSchema::StampCreationParams() {
    SetDictValue<P::EventInfoCreated>(TimeUtils::GetEpochTimeMills());
    // Without network time the key is filled in at upload, from the event's age.
    if (const std::optional<std::int64_t> ntp = TimeUtils::GetEpochTimeMillsNTP())
        SetDictValue<P::EventInfoCreatedNTP>(*ntp);
    SetDictValue<P::EventInfoTimezoneOffset>(TimeUtils::GetUTCOffsetHours());
    SetDictValue<P::AppSessionID>(AnalyticsManager::GetEngineSessionID());
    SetDictValue<P::GameSessionID>(AnalyticsManager::GetGameSessionID());
    SetDictValue<P::ZarrowSdkVersion>(std::string(ZARROW_SDK_VERSION));
    if (const Umbrella::CoreAccess* core = Umbrella::Core()) {
        if (std::optional<std::string> segment = core->GetGameSegmentId(); segment && !segment->empty())
            SetDictValue<P::GameSegmentId>(std::move(*segment));
        if (std::string segmentedSession = core->GetGameSegmentedSessionId(); !segmentedSession.empty())
            SetDictValue<P::GameSegmentedSessionID>(std::move(segmentedSession));
    }
    if (ZRCore::SaveData::BucketCore::GetBucket() && ZRCore::SaveData::BucketCore::TermsOfUseAccepted())
        SetDictValue<P::GameVendorID>(ZRCore::Utils::VendorID::get());
    SetDictValue<P::GameAdmobID>(std::string(GAME_ADMOB_ID));
}

void BaseSchema::ApplySpecialParams() {
    SetDictValue<P::EventInfoType>(m_eventName);
    if (const Umbrella::CoreAccess* core = Umbrella::Core(); core && core->HasPlayer())
        SetDictValue<P::GamePlayerID>(Text(core->GetPlayerID()));
    SetDictValue<P::EventInfoSubmitted>(TimeUtils::GetEpochTimeMills());
}

ParameterTable BaseSchema::GetDataHastable() { return GetDataDictionary(); }

const ParameterTable& BaseSchema::GetDataDictionary() {
    ApplySpecialParams();
    return SentTable();
}

ParameterTable BaseSchema::TakeDataDictionary() noexcept { return std::move(m_dataDict ? *m_dataDict : m_dataDictRaw); }

std::string BaseSchema::GetDataDictionaryAsJson() {
    std::string json;
    // A table too deep to write gives the empty text.
    (void)ZRCore::Utils::JsonSerializer::JsonEncode(GetDataDictionary(), json);
    return json;
}

void BaseSchema::SetValue(const P::BaseParameterType& parameter, ParameterValue value) {
    const std::string_view key = parameter.Name();
    if (value.IsNull()) {
        ZRCore::Debugging::Debugger::Error("SetDictValue() null object was passed: " + m_eventName + " -> " +
                                           std::string(key));
        return;
    }
    // The value it replaces (null: none) is the one sent under the key while the tables are one.
    ParameterValue& stored = m_dataDictRaw.FindOrAdd(parameter.Key()).first;
    ParameterValue replaced = std::exchange(stored, std::move(value));
    const bool valid = !m_validateEvents || IsValid(parameter, stored);
    if (m_dataDict) {
        if (valid) m_dataDict->Set(parameter.Key(), *m_dataDictRaw.Find(key));
    } else if (!valid) {
        // The first rejected value: the sent table splits off as it was before this value.
        m_dataDict = m_dataDictRaw;
        if (replaced.IsNull())
            m_dataDict->Remove(key);
        else
            *m_dataDict->Find(key) = std::move(replaced);
    }
}

bool BaseSchema::IsValid(const P::BaseParameterType& parameter, const ParameterValue& value) const {
    const Umbrella::AnalyticsAccess* analytics = Umbrella::Analytics();
    EventValidator* validator = analytics ? analytics->EventValidator() : nullptr;
    // Before the analytics part exists there are no definitions to check against.
    return validator == nullptr || validator->IsValidEvent(parameter, value, *this, m_eventJoinID);
}

}  // namespace ZRAnalytics::Analytics
