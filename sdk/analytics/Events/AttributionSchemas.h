#pragma once
// The events about the attribution SDK and the device's advertising identity, all closed.

#include <cstdint>
#include <optional>
#include <string>

#include "sdk/analytics/ClosedSchema.h"

namespace ZRAnalytics::Analytics {

// "game_appsflyer_start_called": the attribution SDK was started, with the boot count when usage
// statistics exist.
class AppsFlyerStartCalledSchema : public ClosedSchema {
public:
    AppsFlyerStartCalledSchema();
};

// "af_conversion_data": the install's attribution as the attribution SDK reports it. Each value is
// sent only when present; the device region follows when it is not empty.
class AppsFlyerConversionDataSchema : public ClosedSchema {
public:
    AppsFlyerConversionDataSchema(const std::optional<std::string>& mediaSource,
                                  std::optional<std::int64_t> installTime, std::optional<std::int64_t> clickTime,
                                  const std::optional<std::string>& status, const std::optional<std::string>& siteId,
                                  const std::optional<std::string>& adGroupId, const std::optional<std::string>& adSet,
                                  const std::optional<std::string>& adSetId, const std::optional<std::string>& campaign,
                                  const std::optional<std::string>& campaignId);
};

// "hashed_ad_id".
class AdvertisingIDSchema : public ClosedSchema {
public:
    explicit AdvertisingIDSchema(const std::string& hashedAdvertisingId);
};

// "idfa_answered": the player's answer to the tracking-permission request.
class IDFAAnsweredSchema : public ClosedSchema {
public:
    IDFAAnsweredSchema(bool accepted, const std::string& context);
};

}  // namespace ZRAnalytics::Analytics
