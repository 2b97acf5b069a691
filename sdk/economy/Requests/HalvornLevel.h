/*
 * Extends the general level document with three flags and maps their backend keys in code, on top
 * of the mappings inherited from Level.
 */
#pragma once

#include "platform/engine/records/Reflection.h"
#include "sdk/economy/Requests/Level.h"
#include "sdk/settings/Requests/ServerObject.h"
#include "sdk/settings/Server/MappingBuilder.h"

namespace GameRequests {

// The game's backend document of one level: the level's keys, then the game's own.
struct HalvornLevel : ZRServer::Requests::ServerObject<HalvornLevel, Level> {
    bool isRobberLevel = false;
    bool isVIPLevel = false;
    bool isMoneyTruckLevel = false;

    ZR_FIELDS_WITH_BASE(Level, isRobberLevel, isVIPLevel, isMoneyTruckLevel)

    static void AddMappings(ZRServer::Server::MappingBuilder& builder) {
        // This function hides Level's own AddMappings, so without the call the category, level
        // type, client id and stage ids would not be mapped for this type.
        Level::AddMappings(builder);
        builder.Add("is_robber_level", &HalvornLevel::isRobberLevel, "isRobberLevel");
        builder.Add("is_vip_level", &HalvornLevel::isVIPLevel, "isVIPLevel");
        builder.Add("is_money_truck_level", &HalvornLevel::isMoneyTruckLevel, "isMoneyTruckLevel");
    }
};

}  // namespace GameRequests
