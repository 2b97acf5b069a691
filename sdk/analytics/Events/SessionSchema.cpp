/*
 * Builds a session event in one constructor by pulling values from the Umbrella services. The name
 * and context are set first, then each further value depends on its service being there, so a
 * missing service shortens the event instead of failing it.
 */
#include "sdk/analytics/Events/SessionSchema.h"

#include "sdk/core/Stats/UseStatsManager.h"
#include "sdk/core/Umbrella.h"
#include "sdk/core/Umbrella/CoreAccess.h"
#include "sdk/core/Umbrella/GameSettingsAccess.h"

namespace ZRAnalytics::Analytics {

namespace P = AnalyticParameterTypes;
using ZRCore::Umbrella;

namespace {

// A null settings access or null core settings counts as the test being off.
bool LowEndDeviceTestEnabled() {
    const Umbrella::GameSettingsAccess* settings = Umbrella::GameSettings();
    const auto coreSettings = settings ? settings->GetCoreSettings() : nullptr;
    return coreSettings && coreSettings->XPromo().EnableLowEndDeviceSupportTest();
}

}  // namespace

SessionSchema::SessionSchema(State state) {
    m_eventName = "app_session";
    SetDictValue<P::AppActionContext>(state == State::STARTED ? "STARTED" : "ENDED");
    const Umbrella::CoreAccess* core = Umbrella::Core();
    if (core) SetDictValue<P::GameBackend>(core->GetBackendName());
    const ZRCore::Stats::UseStatsManager* useStats = core ? core->GetUseStats() : nullptr;
    // Both branches below read the statistics, so without them the event keeps its name, context
    // and any backend name.
    if (!useStats) return;
    if (state == State::ENDED) {
        SetDictValue<P::AppPlayTime>(useStats->GetSessionGameplayDuration());
        SetDictValue<P::AppAdTime>(useStats->GetSessionAdWatchedDuration());
    } else if (LowEndDeviceTestEnabled()) {
        SetDictValue<P::GameDeviceNetworkBandwidth>(useStats->GetDownloadSpeed());
        SetDictValue<P::GameDeviceAvailableDiskSpace>(useStats->GetAvailableDiskSpaceInMB());
        SetDictValue<P::GameDeviceAvailableRAM>(useStats->GetAvailableRAMSpaceInMB());
    }
}

}  // namespace ZRAnalytics::Analytics
