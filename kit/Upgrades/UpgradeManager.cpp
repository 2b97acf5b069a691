/*
 * Holds the registered upgrades in a vector, with a map from name to position, and answers queries
 * by finding the entry and asking its data asset. Levels live both in the entry and in the
 * gameplay save bucket, so code that changes one writes the other as well. Upgrades are registered
 * first and Configure is called after them; until then pauses and resumes are ignored. From then
 * on a pause stamps the time, and a resume measures the absence and may show the offline-earnings
 * pop-up.
 */
#include "kit/Upgrades/UpgradeManager.h"

#include <algorithm>
#include <limits>
#include <memory>
#include <utility>

#include "kit/SaveData/BucketGameplaySubmodule.h"
#include "kit/Upgrades/OfflineEarningsPopUp.h"
#include "kit/Upgrades/UpgradeBank.h"
#include "sdk/analytics/GenericEvent.h"
#include "sdk/base/Debugging/Debugger.h"
#include "sdk/base/Time/TimeUtils.h"
#include "sdk/core/Umbrella.h"
#include "sdk/core/Umbrella/AnalyticsAccess.h"
#include "sdk/core/Umbrella/CoreAccess.h"
#include "sdk/economy/Events/HubEvent.h"

namespace ZRGameplay {

namespace {

// Does nothing when there is no core access object, so callers need no check of their own.
void SaveAll() {
    if (ZRCore::Umbrella::CoreAccess* core = ZRCore::Umbrella::Core()) core->SaveBucketData();
}

}  // namespace

ZR_HUB_EVENT(UpgradeManager, UpgradeUpgraded, const std::string&)
ZR_HUB_EVENT(UpgradeManager, Configured)

// Registration.

void UpgradeManager::Register(const std::string& name, std::shared_ptr<UpgradeData> upgradeData, int defaultLevel) {
    // Refused here because the queries dereference entry->data without testing it.
    if (!upgradeData) {
        ZRCore::Debugging::Debugger::Error("UpgradeManager: upgrade '" + name + "' has no data");
        return;
    }
    // Without this test, emplace would keep the old position while push_back added a second entry
    // that no name leads to.
    if (m_upgradeIndex.contains(name)) {
        ZRCore::Debugging::Debugger::Error("UpgradeManager: upgrade '" + name + "' is already registered");
        return;
    }
    // The size before push_back is the new entry's position: 0 for the first upgrade, 1 for the
    // second. Positions stay valid because entries are not removed or reordered, whereas pointers
    // would break when the vector grows.
    m_upgradeIndex.emplace(name, m_upgrades.size());
    m_upgrades.push_back({BucketGameplaySubmodule::GetUpgradeManagerUpgrade(name, defaultLevel), std::move(upgradeData)});
}

void UpgradeManager::Register(const std::string& name, std::shared_ptr<UpgradeData> data,
                              const ZRVorna::UpgradeSettings& upgradeData, int defaultLevel) {
    // Null data is passed on, so that the other overload logs and refuses it.
    if (data) data->ApplySettings(upgradeData);
    Register(name, std::move(data), defaultLevel);
}

void UpgradeManager::UpdateUpgrade(const std::string& name, const ZRVorna::UpgradeSettings& upgradeData) {
    // The asset is shared, so whoever holds it from GetUpgradeData sees the new numbers too. The
    // offline-earnings absences are not refreshed here; they are read at registration.
    if (Entry* entry = Find(name)) entry->data->ApplySettings(upgradeData);
}

void UpgradeManager::RegisterOfflineEarnings(const std::string& name, std::shared_ptr<UpgradeData> data,
                                             const ZRVorna::UpgradeSettings& upgradeData,
                                             const ZRVorna::VideoRewardButtonSettings& videoRewardButtonSettings,
                                             int defaultLevel) {
    // There is one key, so a later call moves the offline-earnings role to the new name.
    m_offlineEarningsKey = name;
    m_hasOfflineEarnings = true;
    m_offlineEarningsButtonSettings = videoRewardButtonSettings;
    // The settings hold milliseconds and the members seconds: 90000 becomes 90.
    m_minTimeAway = static_cast<float>(upgradeData.minTimeAway / 1000);
    m_maxTimeAway = static_cast<float>(upgradeData.maxTimeAway / 1000);
    Register(name, std::move(data), upgradeData, defaultLevel);
}

void UpgradeManager::RegisterOfflineEarnings(const std::string& name, std::shared_ptr<UpgradeData> upgradeData,
                                             int defaultLevel) {
    m_offlineEarningsKey = name;
    m_hasOfflineEarnings = true;
    // Drops the reward buttons that an earlier registration with settings may have left.
    m_offlineEarningsButtonSettings.reset();
    m_minTimeAway = MIN_TIME_AWAY;
    m_maxTimeAway = MAX_TIME_AWAY;
    Register(name, std::move(upgradeData), defaultLevel);
}

void UpgradeManager::Configure() {
    // Opens OnApplicationPause. The absence check below reads the earnings upgrade's value, so
    // that upgrade must be registered by now; listeners of Configured run after the check.
    m_initialised = true;
    if (m_hasOfflineEarnings) CheckOfflineEarnings();
    Configured().Invoke();
}

// Queries.

const UpgradeManager::Entry* UpgradeManager::Find(const std::string& name) const {
    const auto found = m_upgradeIndex.find(name);
    // The pointer leads into the vector, so it must not be kept across a Register call, which may
    // move the entries.
    if (found != m_upgradeIndex.end()) return &m_upgrades[found->second];
    ZRCore::Debugging::Debugger::Error("UpgradeManager: upgrade '" + name + "' was never registered");
    return nullptr;
}

UpgradeManager::Entry* UpgradeManager::Find(const std::string& name) {
    // Casting const away is sound here because this overload is called on a non-const manager.
    return const_cast<Entry*>(std::as_const(*this).Find(name));
}

int UpgradeManager::LevelOrCurrent(const Entry& entry, int level) const noexcept {
    // Level 0 is a real level, so it is not replaced by the current one.
    return level < 0 ? entry.level : level;
}

int UpgradeManager::GetLevel(const std::string& name) const {
    const Entry* entry = Find(name);
    return entry ? entry->level : 0;
}

std::int64_t UpgradeManager::GetCost(const std::string& name, int level, float discountMult) const {
    const Entry* entry = Find(name);
    // The cost of a level is the price of leaving it: at level 3 this is what the step to 4 costs.
    return entry ? entry->data->GetCost(LevelOrCurrent(*entry, level), discountMult) : 0;
}

std::string UpgradeManager::GetCostFormatted(const std::string& name, int level, float discountMult) const {
    const Entry* entry = Find(name);
    return entry ? entry->data->GetFormattedCost(LevelOrCurrent(*entry, level), discountMult) : std::string();
}

float UpgradeManager::GetValue(const std::string& name, int level) const {
    const Entry* entry = Find(name);
    if (!entry) return 0.0f;
    const UpgradeData& data = *entry->data;
    const float value = data.GetValue(LevelOrCurrent(*entry, level), true);
    // Without decay enabled, the decay record's minimum and maximum do not apply either.
    if (!data.CanDecay()) return value;
    const float decayed = value - BucketGameplaySubmodule::GetUpgradeDecay(name, 0.0f);
    // With value 20, minimum 5 and maximum 18, a stored decay of 6 gives 14, one of 18 gives 5 and
    // none gives 18. The minimum is tested first, so it wins if the two ever cross.
    return decayed < data.GetDecayMin() ? data.GetDecayMin() : std::min(decayed, data.GetDecayMax());
}

std::string UpgradeManager::GetValueFormatted(const std::string& name, int level) const {
    const Entry* entry = Find(name);
    // The text leaves out the stored decay and the internal cap, so it can differ from GetValue.
    return entry ? entry->data->GetFormattedValue(LevelOrCurrent(*entry, level)) : std::string();
}

std::string UpgradeManager::GetName(const std::string& name) const {
    const Entry* entry = Find(name);
    return entry ? entry->data->GetName() : std::string();
}

int UpgradeManager::GetOrder(const std::string& name) const {
    const Entry* entry = Find(name);
    // -1 is also the asset's default order, which leaves a button where it is.
    return entry ? entry->data->GetOrder() : -1;
}

bool UpgradeManager::IsAtLevelCap(const std::string& name) const {
    const Entry* entry = Find(name);
    return entry && entry->data->IsAtLevelCap(entry->level);
}

std::shared_ptr<UpgradeData> UpgradeManager::GetUpgradeData(const std::string& name) const {
    const Entry* entry = Find(name);
    return entry ? entry->data : nullptr;
}

std::string UpgradeManager::GetCostAdLocation(const std::string& name) const {
    const Entry* entry = Find(name);
    return entry ? entry->data->Cost().videoRewardAdLocation : std::string();
}

int UpgradeManager::GetGamesPlayedThisBootForVideoReward(const std::string& name) const {
    const Entry* entry = Find(name);
    return entry ? entry->data->Cost().gamesPlayedThisBootBeforeAdsOffered : 0;
}

int UpgradeManager::GetCantAffordVideoRewardTarget(const std::string& name) const {
    const Entry* entry = Find(name);
    // For an unknown name, -1 reads as an upgrade that never makes the free offer.
    return entry ? entry->data->Cost().numberOfUpgradesUnaffordableBeforeFreeOffer : -1;
}

bool UpgradeManager::GetAdPersists(const std::string& name) const {
    const Entry* entry = Find(name);
    return entry && entry->data->Cost().adPersistsWhenIgnored;
}

int UpgradeManager::GetAttemptsWhilstAvailableBeforeUpgradeHint(const std::string& name) const {
    const Entry* entry = Find(name);
    return entry ? entry->data->Cost().attemptsWhilstAvailableBeforeUpgradeHint : -1;
}

int UpgradeManager::GetFreeUpgradeAfterUpgradingChance(const std::string& name) const {
    const Entry* entry = Find(name);
    return entry ? entry->data->Cost().freeUpgradeAfterUpgradingChance : 0;
}

bool UpgradeManager::GetForceUpdateOnHint(const std::string& name) const {
    const Entry* entry = Find(name);
    return entry && entry->data->Cost().forceUpgradeOnHint;
}

bool UpgradeManager::GetFreeUpgradeAfterUpgrading(const std::string& name) const {
    const Entry* entry = Find(name);
    return entry && entry->data->GetFreeUpgradeAfterUpgrading();
}

// Hints.

void UpgradeManager::SetUpgradeHintActive(const std::string& name, bool active) {
    // The flag is kept in memory only and starts false at registration.
    if (Entry* entry = Find(name)) entry->hintActive = active;
}

bool UpgradeManager::AreAllHintsActive() const {
    return std::all_of(m_upgrades.begin(), m_upgrades.end(), [](const Entry& entry) { return entry.hintActive; });
}

// Purchases and decay.

void UpgradeManager::Upgrade(const std::string& name, bool videoReward, const std::string& currencyId,
                             float discountMult) {
    Entry* entry = Find(name);
    if (!entry) return;
    // Taken before the level rises, so that the event reports the price of this step and not of
    // the next. Neither the cap nor the balance is tested here; that is up to the caller.
    const std::int64_t cost = entry->data->GetCost(entry->level, discountMult);
    ++entry->level;
    BucketGameplaySubmodule::SetUpgradeManagerUpgrade(name, entry->level);
    // Listeners already read the new level, in memory and in the bucket, but GetLastUpgradeType
    // still names the previous purchase. They must not register upgrades, since entry is used
    // again below.
    UpgradeUpgraded().Invoke(name);
    SendUpgradeEvent(name, entry->level, videoReward, cost, currencyId);
    m_lastUpgrade = name;
}

void UpgradeManager::SendUpgradeEvent(const std::string& name, int newLevel, bool videoReward, std::int64_t cost,
                                      const std::string& currencyId) const {
    ZRCore::Umbrella::AnalyticsAccess* analytics = ZRCore::Umbrella::Analytics();
    if (!analytics) return;
    auto event = std::make_unique<ZRAnalytics::Analytics::GenericEvent>();
    event->SetEventName(UPGRADES_EVENT);
    // Each parameter type numbers its own slots, so string 0, bool 0 and int 0 do not collide. An
    // upgrade "speed" reaching level 4 sends "speed" and "speed_4".
    event->SetStringParam(0, name);
    event->SetStringParam(1, name + "_" + std::to_string(newLevel));
    event->SetBoolParam(0, videoReward);
    event->SetIntParam(0, newLevel);
    // The event's slots are 32-bit; a larger cost or balance is clamped rather than wrapped.
    const auto narrow = [](std::int64_t value) {
        // A cost of 3000000000 is sent as 2147483647.
        return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, std::numeric_limits<std::int32_t>::min(),
                                                                  std::numeric_limits<std::int32_t>::max()));
    };
    event->SetIntParam(1, narrow(cost));
    event->SetIntParam(2, narrow(UpgradeBank::Balance(currencyId) - cost));
    // The move gives the event away, so it is closed through the returned key and not through the
    // pointer.
    const int key = analytics->AddEventWithKey(std::move(event));
    analytics->CloseEventWithKey<ZRAnalytics::Analytics::GenericEvent>(key);
}

void UpgradeManager::LastUpgradePurchasedForVideo(const std::string& type) {
    // A different upgrade bought in the meantime stays recorded.
    if (m_lastUpgrade == type) m_lastUpgrade.clear();
}

void UpgradeManager::TryDecay(const std::string& name) {
    const Entry* entry = Find(name);
    if (!entry || !entry->data->CanDecay()) return;
    const float value = entry->data->GetValue(entry->level, true);
    const float decay = BucketGameplaySubmodule::GetUpgradeDecay(name, 0.0f);
    // The test comes before the step, so the last step may overshoot. With value 20, minimum 5 and
    // step 4, the decay grows 4, 8, 12, 16 and then stops; GetValue lifts the resulting 4 back to
    // 5.
    if (entry->data->GetDecayMin() >= value - decay) return;
    BucketGameplaySubmodule::SetUpgradeDecay(name, decay + entry->data->GetDecayValue());
    SaveAll();
}

void UpgradeManager::ResetAll() {
    // Walks the map because the entries do not hold their names. Levels go to 0 and not to the
    // registered default, hints stay as they are, and UpgradeUpgraded is not raised.
    for (const auto& [name, index] : m_upgradeIndex) {
        BucketGameplaySubmodule::SetUpgradeManagerUpgrade(name, 0);
        m_upgrades[index].level = 0;
    }
}

// Offline earnings.

void UpgradeManager::ResetOfflineTime() {
    BucketGameplaySubmodule::SetWhileAwayTimeStamp(ZRCore::Utils::TimeUtils::GetEpochTimeSeconds());
}

void UpgradeManager::OnApplicationPause(bool paused) {
    // Before Configure, a pause would overwrite the stored stamp before the absence since it had
    // been measured.
    if (!m_hasOfflineEarnings || !m_initialised) return;
    if (!paused) {
        CheckOfflineEarnings();
        return;
    }
    ResetOfflineTime();
    // Saved now: the process may be killed while away, and the stamp must be there to count from.
    SaveAll();
}

void UpgradeManager::CheckOfflineEarnings() {
    // With no stamp stored, the fallback is now itself, so the absence is 0 and nothing is paid.
    const std::int64_t now = ZRCore::Utils::TimeUtils::GetEpochTimeSeconds();
    // A clock set back since the stamp would make the absence negative; it counts as none.
    const std::int64_t away = std::max<std::int64_t>(now - BucketGameplaySubmodule::GetWhileAwayTimeStamp(now), 0);
    // The minimum itself does not pay: with 60, an absence of 60 seconds is ignored and 61 counts.
    // The stamp is not moved here, so the absence keeps counting until ResetOfflineTime or the
    // next pause.
    if (static_cast<float>(away) <= m_minTimeAway || OfflineEarningsPopUp::IsShowing()) return;
    auto* popUp = ZRCore::UI::PopUpBase::ShowPopup<OfflineEarningsPopUp>(OFFLINE_EARNINGS_POPUP, {}, false);
    if (!popUp) {
        ZRCore::Debugging::Debugger::Error("UpgradeManager: the offline-earnings pop-up could not be shown");
        return;
    }
    // The cap is applied before the cast to int, so a very long absence is cut first: 10000
    // seconds with a maximum of 7200 pays for 7200.
    const auto seconds = static_cast<int>(std::min(static_cast<float>(away), m_maxTimeAway));
    popUp->Configure(seconds, GetValue(m_offlineEarningsKey), m_offlineEarningsButtonSettings);
}

}  // namespace ZRGameplay
