/*
 * Turns an upgrade's level into a price and a value, and both into localised text. Manual entries
 * take precedence over the curve; on the curve the exponential flag is tested before the quadratic
 * one, and linear growth is the fallback. The formatted variants run the same computations, so
 * text and number share one source. ApplySettings replaces the records that these methods read, so
 * later results follow the backend's numbers.
 */
#include "kit/Upgrades/UpgradeData.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Format.h"
#include "platform/engine/maths/Mathf.h"
#include "sdk/services/UserInterface/LocalisedText.h"
#include "sdk/settings/UpgradeSettings.h"

namespace ZRGameplay {

namespace {

using ZRUserInterface::LocalisedText;

// The entry of the level; past the list, the last entry.
[[nodiscard]] std::size_t ManualIndex(const std::vector<float>& entries, int level) {
    // The list must not be empty, as size() - 1 would wrap around; both callers test for that
    // first. With three entries, level 1 gives index 1, level 7 gives 2 and level -1 gives 0.
    return std::min(static_cast<std::size_t>(std::max(level, 0)), entries.size() - 1);
}

[[nodiscard]] std::string FormatNumber(const std::string& formatKey, const std::string& numberFormatKey,
                                       const auto& number) {
    // The number is written first, with the format found under numberFormatKey, and the result
    // then fills the text found under formatKey.
    return LocalisedText::Format(formatKey, ZRCore::ToString(number, LocalisedText::Get(numberFormatKey)));
}

}  // namespace

std::string UpgradeData::GetName() const { return LocalisedText::Get(m_name); }

std::int64_t UpgradeData::GetCost(int level, float discountMult) const {
    float base = 0.0f;
    if (!m_cost.manualEntry.empty()) {
        base = m_cost.manualEntry[ManualIndex(m_cost.manualEntry, level)];
    } else {
        const auto initial = static_cast<float>(m_cost.initialValue);
        const auto steps = static_cast<float>(level);
        // With initial 100, increase 1.5 and level 4, exponential gives 506.25, quadratic 124 and
        // linear 108, because linear rounds the step to 2 before multiplying.
        if (m_cost.exponential)
            base = initial * std::pow(m_cost.increaseValue, steps);
        else if (m_cost.quadratic)
            base = initial + steps * steps * m_cost.increaseValue;
        else
            base = static_cast<float>(m_cost.initialValue +
                                      std::int64_t{level} * engine::Mathf::RoundToInt(m_cost.increaseValue));
    }
    // The multiplier comes before the cast: 506.25 at 0.5 is 253.125, which costs 253.
    return static_cast<std::int64_t>(base * discountMult);
}

std::string UpgradeData::GetFormattedCost(int level, float discountMult) const {
    return FormatNumber(m_costFormat, m_costNumberFormat, GetCost(level, discountMult));
}

float UpgradeData::GetValue(int level, bool capped) const {
    const int steps =
        capped && m_levelCap.isCapped && m_levelCap.cappedInternal ? std::min(level, m_levelCap.maxLevel) : level;
    float value = 0.0f;
    if (!m_value.manualEntry.empty()) {
        const std::size_t index = ManualIndex(m_value.manualEntry, steps);
        // Decay counts the clamped index, not the level, so the value stays put past the list:
        // entries 5 and 8 with decay 0.5 give 7.5 at level 1 and at level 9.
        value = m_value.manualEntry[index] - m_value.decay * static_cast<float>(index);
    } else {
        const auto l = static_cast<float>(steps);
        if (m_value.exponential)
            value = m_value.initialValue * std::pow(m_value.increaseValue, l);
        else if (m_value.quadratic)
            value = m_value.initialValue + l * l * m_value.increaseValue;
        else
            value = m_value.initialValue + l * m_value.increaseValue;
        value -= m_value.decay * l;
    }
    // Applied after the per-level decay: 10 + 4 * 2 - 4 * 0.5 is 16, which a maximum of 15 cuts to
    // 15.
    if (m_value.maxValue > 0.0f && value > m_value.maxValue) value = m_value.maxValue;
    return value;
}

std::string UpgradeData::GetFormattedValue(int level) const {
    return FormatNumber(m_valueFormat, m_valueNumberFormat, GetValue(level, false));
}

bool UpgradeData::IsAtLevelCap(int level) const {
    return m_levelCap.isCapped && level >= m_levelCap.maxLevel && !m_levelCap.cappedInternal;
}

void UpgradeData::ApplySettings(const ZRVorna::UpgradeSettings& settings) {
    const auto& cost = settings.cost;
    // The initialisers are positional and must follow the field order in UpgradeRecords.h;
    // swapping two neighbours of the same type would still compile. The closing {} empties the
    // manual entries, which would otherwise override the curve.
    m_cost = UpgradeCost{cost.exponential,
                         cost.quadratic,
                         cost.initialValue,
                         cost.increaseValue,
                         cost.numberOfUpgradesUnaffordableBeforeFreeOffer,
                         cost.videoRewardAdLocation,
                         cost.adPersistsWhenIgnored,
                         cost.gamesPlayedThisBootBeforeAdsOffered,
                         cost.attemptsWhilstAvailableBeforeUpgradeHint,
                         cost.freeUpgradeAfterUpgradingChance,
                         cost.forceUpgradeOnHint,
                         {}};
    const auto& value = settings.value;
    m_value = UpgradeValue{value.exponential,  value.quadratic, value.initialValue, value.increaseValue,
                           value.maxValue,     value.decay,     {}};
    const auto& cap = settings.levelCapSettings;
    m_levelCap = UpgradeLevelCap{cap.isCapped, cap.cappedInternal, cap.maxLevel};
    const auto& decay = settings.decaySettings;
    m_decayData = UpgradeDecayData{decay.minValue, decay.maxValue, decay.enabled, decay.decay};
    m_order = settings.order;
    m_freeUpgradeAfterUpgrading = settings.freeUpgradeAfterUpgrading;
}

}  // namespace ZRGameplay
