#pragma once
// The older shape of the cosmetics settings, still carried by the game's tuning block; nothing
// reads these values once they are filled.

#include <string>
#include <vector>

#include "sdk/settings/Requests/ServerObject.h"

namespace ZRVorna::LegacyObjectCustomisation {

struct ObjectCustomisationItemServerData : ZRServer::Requests::ServerObject<ObjectCustomisationItemServerData> {
    std::string clientID;
    int price = 0;
    bool isRewardVideo = false;
    bool isDefault = false;

    ZR_SERVER_FIELDS(clientID, price, isRewardVideo, isDefault)
};

struct ObjectCustomisationServerCategoryData : ZRServer::Requests::ServerObject<ObjectCustomisationServerCategoryData> {
    std::string clientID;
    std::vector<ObjectCustomisationItemServerData> itemData;
    std::vector<int> randomUnlockPrices;

    ZR_SERVER_FIELDS(clientID, itemData, randomUnlockPrices)
};

// The key table lists the categories first, unlike the fields.
struct ObjectCustomisationSettings : ZRServer::Requests::ServerObject<ObjectCustomisationSettings> {
    bool randomShopEnabled = false;
    bool shopFtueEnabled = false;
    int cosmeticScreenFreeReward = 0;
    std::vector<ObjectCustomisationServerCategoryData> categoryData;

    ZR_FIELDS(randomShopEnabled, shopFtueEnabled, cosmeticScreenFreeReward, categoryData)
    ZR_SERVER_KEYS(("categoryData", categoryData), ("randomShopEnabled", randomShopEnabled),
                   ("shopFtueEnabled", shopFtueEnabled), ("cosmeticScreenFreeReward", cosmeticScreenFreeReward))
};

}  // namespace ZRVorna::LegacyObjectCustomisation
