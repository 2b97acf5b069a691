#pragma once
// One upgrade's data asset: the records that price its levels and give their values, and the
// localisation keys of its texts. Main thread only (the texts read the localisation).

#include <cstdint>
#include <string>

#include "kit/Upgrades/UpgradeRecords.h"
#include "platform/engine/records/Reflection.h"

namespace ZRVorna {
struct UpgradeSettings;
}

namespace ZRGameplay {

class UpgradeData {
public:
    [[nodiscard]] std::string GetName() const;
    // The curve's cost (or the manual entry, the last one past the list) times the multiplier,
    // truncated toward zero.
    [[nodiscard]] std::int64_t GetCost(int level, float discountMult) const;
    [[nodiscard]] std::string GetFormattedCost(int level, float discountMult) const;
    // capped: an internal cap stops the value at the cap level's value.
    [[nodiscard]] float GetValue(int level, bool capped) const;
    // The uncapped value of the level.
    [[nodiscard]] std::string GetFormattedValue(int level) const;
    [[nodiscard]] bool IsAtLevelCap(int level) const;
    [[nodiscard]] int GetMaxLevel() const noexcept { return m_levelCap.maxLevel; }

    // Replaces the records, the order and the free-upgrade flag with the backend's; the manual
    // entries go, the backend has none.
    void ApplySettings(const ZRVorna::UpgradeSettings& settings);
    void SetCost(UpgradeCost cost) { m_cost = std::move(cost); }
    void SetValue(UpgradeValue value) { m_value = std::move(value); }
    void SetLevelCap(UpgradeLevelCap levelCap) noexcept { m_levelCap = levelCap; }
    void SetDecayData(UpgradeDecayData decayData) noexcept { m_decayData = decayData; }
    void SetOrder(int order) noexcept { m_order = order; }
    void SetFreeUpgradeAfterUpgrading(bool free) noexcept { m_freeUpgradeAfterUpgrading = free; }
    void SetName(std::string name) { m_name = std::move(name); }

    [[nodiscard]] const UpgradeCost& Cost() const noexcept { return m_cost; }
    [[nodiscard]] int GetOrder() const noexcept { return m_order; }
    [[nodiscard]] bool GetFreeUpgradeAfterUpgrading() const noexcept { return m_freeUpgradeAfterUpgrading; }
    [[nodiscard]] float GetDecayMin() const noexcept { return m_decayData.minValue; }
    [[nodiscard]] float GetDecayMax() const noexcept { return m_decayData.maxValue; }
    [[nodiscard]] float GetDecayValue() const noexcept { return m_decayData.decay; }
    [[nodiscard]] bool CanDecay() const noexcept { return m_decayData.enabled; }

    // Localisation keys of the formats; {0} is the number.
    std::string m_costFormat = "${0}";
    std::string m_costNumberFormat = "#,##0";
    std::string m_valueFormat = "{0}s";
    std::string m_valueNumberFormat = "#,##0";
    std::string m_name = "override me";  // localisation key of the display name
    UpgradeCost m_cost;
    UpgradeValue m_value;
    UpgradeLevelCap m_levelCap;
    UpgradeDecayData m_decayData;
    bool m_freeUpgradeAfterUpgrading = false;
    int m_order = -1;  // the button's place among its siblings; negative: left where it is

    ZR_FIELDS(m_costFormat, m_costNumberFormat, m_valueFormat, m_valueNumberFormat, m_name, m_cost, m_value,
              m_levelCap, m_decayData, m_freeUpgradeAfterUpgrading, m_order)
};

}  // namespace ZRGameplay
