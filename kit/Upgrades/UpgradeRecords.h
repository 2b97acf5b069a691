#pragma once
// The records of one upgrade: its cost curve, value curve, level cap and value decay.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/records/Reflection.h"

namespace ZRGameplay {

struct UpgradeCost {
    bool exponential = false;
    bool quadratic = false;
    std::int64_t initialValue = 0;
    float increaseValue = 0.0f;
    int numberOfUpgradesUnaffordableBeforeFreeOffer = -1;  // negative: never
    std::string videoRewardAdLocation;                     // empty: no video offers
    bool adPersistsWhenIgnored = false;
    int gamesPlayedThisBootBeforeAdsOffered = 0;
    int attemptsWhilstAvailableBeforeUpgradeHint = -1;  // -1: no threshold
    int freeUpgradeAfterUpgradingChance = 0;            // percent
    bool forceUpgradeOnHint = false;
    std::vector<float> manualEntry;  // explicit costs per level; empty: the curve

    ZR_FIELDS(exponential, quadratic, initialValue, increaseValue, numberOfUpgradesUnaffordableBeforeFreeOffer,
              videoRewardAdLocation, adPersistsWhenIgnored, gamesPlayedThisBootBeforeAdsOffered,
              attemptsWhilstAvailableBeforeUpgradeHint, freeUpgradeAfterUpgradingChance, forceUpgradeOnHint,
              manualEntry)
};

struct UpgradeValue {
    bool exponential = false;
    bool quadratic = false;
    float initialValue = 0.0f;
    float increaseValue = 0.0f;
    float maxValue = 0.0f;  // 0 or negative: no maximum
    float decay = 0.0f;     // lost per level
    std::vector<float> manualEntry;  // explicit values per level; empty: the curve

    ZR_FIELDS(exponential, quadratic, initialValue, increaseValue, maxValue, decay, manualEntry)
};

struct UpgradeLevelCap {
    bool isCapped = false;
    bool cappedInternal = false;  // the value stops rising at the cap, but levels can still be bought
    int maxLevel = 0;

    ZR_FIELDS(isCapped, cappedInternal, maxLevel)
};

// Disabled stands for absent: an upgrade without decay never decays.
struct UpgradeDecayData {
    float minValue = 0.0f;
    float maxValue = 0.0f;
    bool enabled = false;
    float decay = 0.0f;  // added per decay step

    ZR_FIELDS(minValue, maxValue, enabled, decay)
};

}  // namespace ZRGameplay
