/*
 * Fetches the core settings object and measures how long the remote settings took to arrive.
 * StartCoreSettings loads once and subscribes; after that the derived class's
 * OnRemoteConfigUpdated decides when to reload and report. The pause callback builds up a total
 * that the report subtracts.
 */
#include "sdk/settings/CoreSettingsSource.h"

#include <memory>
#include <utility>

#include "sdk/analytics/Events/GameSettingsReceivedSchema.h"
#include "sdk/base/Time/TimeUtils.h"
#include "sdk/core/Loading/LoadingManager.h"
#include "sdk/core/Umbrella.h"
#include "sdk/core/Umbrella/AnalyticsAccess.h"
#include "sdk/core/Umbrella/CoreAccess.h"
#include "sdk/core/Umbrella/FirebaseAccess.h"
#include "sdk/settings/RemoteConfigManager.h"

namespace ZRFirebase {

namespace {

using ZRCore::Utils::TimeUtils;

}  // namespace

void CoreSettingsSource::DoOnApplicationPause(bool paused) {
    const std::int64_t now = TimeUtils::GetEpochTimeMills();
    if (paused) {
        m_lastPauseTime = now;
    } else if (m_lastPauseTime > 0) {
        m_totalTimeInPause += now - m_lastPauseTime;
        // A second resume without a pause in between must not count the same pause again.
        m_lastPauseTime = 0;
    }
}

void CoreSettingsSource::StartCoreSettings() {
    // Loads before subscribing, so the settings are there without waiting for a remote update.
    ReloadCoreSettings();
    m_remoteConfigUpdated = RemoteConfigManager::OnRemoteConfigUpdated().Subscribe([this] { OnRemoteConfigUpdated(); });
}

void CoreSettingsSource::ReloadCoreSettings() {
    const auto* firebase = ZRCore::Umbrella::Firebase();
    auto* server = firebase ? firebase->Server() : nullptr;
    // Readers that kept the earlier shared pointer go on seeing the old object; they must call
    // GetGameSettings again.
    m_settings = server ? server->Get<FirebaseGameSettings>(FirebaseGameSettings::NAME, "", false) : nullptr;
}

void CoreSettingsSource::SendSettingsReceivedReport() const {
    const auto* core = ZRCore::Umbrella::Core();
    const auto* stats = core ? core->GetUseStats() : nullptr;
    if (!stats) return;
    const auto* loading = ZRCore::Umbrella::Loading();
    const std::int64_t loadingStart = loading ? loading->LoadingStartTimestamp() : -1;
    // Loading begun at 1,000 and reported at 9,000 with 3,000 paused gives 5,000 ms. Without a
    // loading manager the start is -1 and the event carries 0.
    const float duration = loadingStart >= 0
                               ? static_cast<float>(TimeUtils::GetEpochTimeMills() - loadingStart - m_totalTimeInPause)
                               : 0.0f;
    if (auto* analytics = ZRCore::Umbrella::Analytics())
        analytics->AddEvent(
            std::make_unique<ZRAnalytics::Analytics::GameSettingsReceivedSchema>(duration, stats->GetNumberOfBoots()));
}

}  // namespace ZRFirebase
