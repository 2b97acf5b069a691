#pragma once
// Overrides of the cosmetics shop.

#include <string>
#include <vector>

#include "sdk/settings/Requests/ServerObject.h"

namespace ZRVorna {

struct ObjectCustomisationItemServerData : ZRServer::Requests::ServerObject<ObjectCustomisationItemServerData> {
    std::string clientID;
    int price = 0;
    bool isRewardVideo = false;  // unlocked by a reward video instead of money
    bool isDefault = false;      // owned from the start
    bool isRandomUnlock = false;

    ZR_SERVER_FIELDS(clientID, price, isRewardVideo, isDefault, isRandomUnlock)
};

struct ObjectCustomisationServerCategoryData : ZRServer::Requests::ServerObject<ObjectCustomisationServerCategoryData> {
    std::string clientID;
    std::vector<ObjectCustomisationItemServerData> itemData;
    std::vector<int> randomUnlockPrices;  // price of each successive random unlock

    ZR_SERVER_FIELDS(clientID, itemData, randomUnlockPrices)
};

struct ObjectCustomisationSettings : ZRServer::Requests::ServerObject<ObjectCustomisationSettings> {
    std::vector<ObjectCustomisationServerCategoryData> categoryData;
    std::vector<std::string> progressRewardList;  // items given as progress rewards, in order
    bool useRandomUnlock = false;

    ZR_SERVER_FIELDS(categoryData, progressRewardList, useRandomUnlock)
};

}  // namespace ZRVorna
