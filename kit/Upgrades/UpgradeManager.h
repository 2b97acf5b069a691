#pragma once
// Levelled upgrades registered by name: each has a level saved per player, a cost and a value per
// level from its data asset, an optional cap and an optional slow decay of its value. One upgrade
// may be the offline-earnings upgrade, whose value is the money earned per minute while the game is
// away; the absence is measured from the last pause (or collection) and paid through the
// offline-earnings pop-up when the game comes back. Main thread only.
//
// Index of sections: registration; queries; hints; purchases and decay; offline earnings.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "kit/Upgrades/UpgradeData.h"
#include "platform/engine/Event.h"
#include "sdk/base/Utils/MonoSingleton.h"
#include "sdk/settings/HalvornGameSettings.h"
#include "sdk/settings/UpgradeSettings.h"

namespace ZRGameplay {

class UpgradeManager : public ZRCore::Utils::MonoSingleton<UpgradeManager> {
public:
    // Seconds: the least absence that pays and the most that counts, unless the settings say.
    static constexpr float MIN_TIME_AWAY = 60.0f;
    static constexpr float MAX_TIME_AWAY = 7200.0f;
    static constexpr int MAX_CHANCE_FREE_UPGRADE = 100;
    static constexpr const char* UPGRADES_EVENT = "upgrades";
    static constexpr const char* OFFLINE_EARNINGS_POPUP = "Prefabs/Popups/OfflineEarningsPopUp";

    [[nodiscard]] static ZRCore::Event<const std::string&>& UpgradeUpgraded();
    [[nodiscard]] static ZRCore::Event<>& Configured();

    // Registration. A name registers once (a second time is refused with an error); the level is
    // the stored one, else defaultLevel.
    void Register(const std::string& name, std::shared_ptr<UpgradeData> upgradeData, int defaultLevel);
    // First fills the asset's records from the backend settings.
    void Register(const std::string& name, std::shared_ptr<UpgradeData> data,
                  const ZRVorna::UpgradeSettings& upgradeData, int defaultLevel);
    // Refills a registered upgrade's records; its level stays.
    void UpdateUpgrade(const std::string& name, const ZRVorna::UpgradeSettings& upgradeData);
    // Also marks the upgrade as the offline-earnings one, with the absences of the settings and
    // the pop-up's reward buttons.
    void RegisterOfflineEarnings(const std::string& name, std::shared_ptr<UpgradeData> data,
                                 const ZRVorna::UpgradeSettings& upgradeData,
                                 const ZRVorna::VideoRewardButtonSettings& videoRewardButtonSettings, int defaultLevel);
    // With 60 s and 7200 s and no reward buttons.
    void RegisterOfflineEarnings(const std::string& name, std::shared_ptr<UpgradeData> upgradeData, int defaultLevel);
    // Once every upgrade is registered: starts the offline earnings (and checks the absence now).
    void Configure();
    void EnableOfflineEarnings(bool enabled) noexcept { m_hasOfflineEarnings = enabled; }

    // Queries. A level below 0 means the current level; an unregistered name is logged and
    // answers 0, false or empty text.
    [[nodiscard]] int GetLevel(const std::string& name) const;
    [[nodiscard]] std::int64_t GetCost(const std::string& name, int level = -1, float discountMult = 1.0f) const;
    [[nodiscard]] std::string GetCostFormatted(const std::string& name, int level = -1,
                                               float discountMult = 1.0f) const;
    // With the cap and the stored decay.
    [[nodiscard]] float GetValue(const std::string& name, int level = -1) const;
    [[nodiscard]] std::string GetValueFormatted(const std::string& name, int level = -1) const;
    [[nodiscard]] std::string GetName(const std::string& name) const;
    [[nodiscard]] int GetOrder(const std::string& name) const;
    [[nodiscard]] bool IsAtLevelCap(const std::string& name) const;
    [[nodiscard]] std::shared_ptr<UpgradeData> GetUpgradeData(const std::string& name) const;
    [[nodiscard]] std::string GetCostAdLocation(const std::string& name) const;
    [[nodiscard]] int GetGamesPlayedThisBootForVideoReward(const std::string& name) const;
    [[nodiscard]] int GetCantAffordVideoRewardTarget(const std::string& name) const;
    [[nodiscard]] bool GetAdPersists(const std::string& name) const;
    [[nodiscard]] int GetAttemptsWhilstAvailableBeforeUpgradeHint(const std::string& name) const;
    [[nodiscard]] int GetFreeUpgradeAfterUpgradingChance(const std::string& name) const;
    [[nodiscard]] bool GetForceUpdateOnHint(const std::string& name) const;
    [[nodiscard]] bool GetFreeUpgradeAfterUpgrading(const std::string& name) const;

    // Hints.
    void SetUpgradeHintActive(const std::string& name, bool active);
    // True when every registered upgrade shows its hint (also when none is registered).
    [[nodiscard]] bool AreAllHintsActive() const;

    // Purchases and decay. Upgrade raises the level after the caller has charged the bank.
    void Upgrade(const std::string& name, bool videoReward, const std::string& currencyId, float discountMult);
    [[nodiscard]] const std::string& GetLastUpgradeType() const noexcept { return m_lastUpgrade; }
    void LastUpgradePurchasedForVideo(const std::string& type);
    // Adds one decay step while the decayed value stays above the decay minimum, and saves.
    void TryDecay(const std::string& name);
    // Every level back to 0, stored; the stored decay stays.
    void ResetAll();

    // Offline earnings: the absence counts from now.
    void ResetOfflineTime();

protected:
    void OnApplicationPause(bool paused) override;

private:
    struct Entry {
        int level = 0;
        std::shared_ptr<UpgradeData> data;
        bool hintActive = false;
    };

    // Null, logged, for a name that was never registered.
    [[nodiscard]] const Entry* Find(const std::string& name) const;
    [[nodiscard]] Entry* Find(const std::string& name);
    [[nodiscard]] int LevelOrCurrent(const Entry& entry, int level) const noexcept;
    void CheckOfflineEarnings();
    void SendUpgradeEvent(const std::string& name, int newLevel, bool videoReward, std::int64_t cost,
                          const std::string& currencyId) const;

    std::unordered_map<std::string, std::size_t> m_upgradeIndex;
    std::vector<Entry> m_upgrades;  // in registration order
    std::string m_offlineEarningsKey;
    bool m_initialised = false;
    float m_minTimeAway = MIN_TIME_AWAY;
    float m_maxTimeAway = MAX_TIME_AWAY;
    bool m_hasOfflineEarnings = false;
    std::string m_lastUpgrade;
    std::optional<ZRVorna::VideoRewardButtonSettings> m_offlineEarningsButtonSettings;
};

}  // namespace ZRGameplay
