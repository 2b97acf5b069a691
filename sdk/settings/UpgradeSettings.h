/*
 * Plain data for one upgrade track: what it costs, what it yields, how far it may rise and how it
 * decays. The nested structs are server objects in their own right, and the outer struct lists
 * them as fields beside its scalars, so the ZR_SERVER_FIELDS lists together describe the whole
 * tree. Each struct names all its data members in its list, so a new member belongs in both
 * places.
 */
#pragma once

#include <cstdint>
#include <string>

#include "sdk/settings/Requests/ServerObject.h"

namespace ZRVorna {

// One upgrade track. The settings only carry the values; the upgrade manager decides what the
// curve flags, offers and hints do.
struct UpgradeSettings : ZRServer::Requests::ServerObject<UpgradeSettings> {
    // The initial cost is a 64-bit integer but the increase is a float. A float holds every whole
    // number exactly only up to 16777216, so large costs lose digits once they are computed in
    // float.
    struct Cost : ZRServer::Requests::ServerObject<Cost> {
        bool exponential = false;
        bool quadratic = false;
        std::int64_t initialValue = 0;
        float increaseValue = 0.0f;
        int numberOfUpgradesUnaffordableBeforeFreeOffer = -1;
        std::string videoRewardAdLocation;
        int gamesPlayedThisBootBeforeAdsOffered = 0;
        bool adPersistsWhenIgnored = false;
        int attemptsWhilstAvailableBeforeUpgradeHint = -1;
        bool forceUpgradeOnHint = true;
        int freeUpgradeAfterUpgradingChance = 100;

        ZR_SERVER_FIELDS(exponential, quadratic, initialValue, increaseValue,
                         numberOfUpgradesUnaffordableBeforeFreeOffer, videoRewardAdLocation,
                         gamesPlayedThisBootBeforeAdsOffered, adPersistsWhenIgnored,
                         attemptsWhilstAvailableBeforeUpgradeHint, forceUpgradeOnHint, freeUpgradeAfterUpgradingChance)
    };

    struct Value : ZRServer::Requests::ServerObject<Value> {
        bool exponential = false;
        bool quadratic = false;
        float initialValue = 0.0f;
        float increaseValue = 0.0f;
        float maxValue = -1.0f;
        float decay = 0.0f;

        ZR_SERVER_FIELDS(exponential, quadratic, initialValue, increaseValue, maxValue, decay)
    };

    struct DecaySettings : ZRServer::Requests::ServerObject<DecaySettings> {
        float minValue = 0.0f;
        float maxValue = 0.0f;
        float decay = 0.0f;
        bool enabled = false;

        ZR_SERVER_FIELDS(minValue, maxValue, decay, enabled)
    };

    // maxLevel is 0 by default, so a reader has to test the flags before the number, or an
    // uncapped track would stop at level 0.
    struct LevelCapSettings : ZRServer::Requests::ServerObject<LevelCapSettings> {
        bool isCapped = false;
        bool cappedInternal = false;
        int maxLevel = 0;

        ZR_SERVER_FIELDS(isCapped, cappedInternal, maxLevel)
    };

    Cost cost;
    Value value;
    LevelCapSettings levelCapSettings;  // default: not capped
    std::int64_t minTimeAway = 0;       // offline-earnings track; used in whole seconds
    std::int64_t maxTimeAway = 0;       // offline-earnings track; used in whole seconds
    bool freeUpgradeAfterUpgrading = false;
    int order = -1;               // display order of the track
    DecaySettings decaySettings;  // default: no decay

    ZR_SERVER_FIELDS(cost, value, levelCapSettings, minTimeAway, maxTimeAway, freeUpgradeAfterUpgrading, order,
                     decaySettings)
};

}  // namespace ZRVorna
