/*
 * Looks the limit up anew on each call, so changed settings take effect at once.
 */
#include "sdk/ads/impressions/MediatorJsonLimit.h"

#include <memory>

#include "sdk/core/Umbrella.h"
#include "sdk/core/Umbrella/GameSettingsAccess.h"
#include "sdk/settings/GameSettings.h"

namespace ZRAds::Ads {

std::int64_t MediatorJsonLimit::MaxCount() {
    const ZRCore::Umbrella::GameSettingsAccess* access = ZRCore::Umbrella::GameSettings();
    const std::shared_ptr<ZRGameSettings::GameSettings> settings = access ? access->GetCoreSettings() : nullptr;
    // Absent settings become 0 here, so one test below covers both cases: 0 gives 4000, while 2500
    // stays 2500.
    const std::int64_t maxCount = settings ? settings->Ads().MediatorJsonMaxCount() : 0;
    return maxCount != 0 ? maxCount : DEFAULT_MAX_COUNT;
}

}  // namespace ZRAds::Ads
