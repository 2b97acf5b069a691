/*
 * Describes a level as the backend sends it, with a field list for reflection and a table tying
 * backend keys to those fields.
 */
#pragma once

#include <string>
#include <vector>

#include "platform/engine/records/Reflection.h"
#include "sdk/settings/Requests/ServerObject.h"
#include "sdk/settings/Requests/ServerObjectDocument.h"

namespace GameRequests {

// The backend document of one level.
struct Level : ZRServer::Requests::ServerObject<Level, ZRServer::Requests::ServerObjectDocument> {
    std::string category;
    std::string levelType;
    std::string clientID;
    // Older documents name the stages "minigame_ids".
    std::vector<std::string> stageIDs;

    // A new member belongs in both lists: here as a field, below with its key.
    ZR_FIELDS_WITH_BASE(ServerBase, category, levelType, clientID, stageIDs)
    ZR_SERVER_KEYS(("category_id", category), ("level_type", levelType), ("client_id", clientID),
                   ("minigame_ids", stageIDs), ("stage_ids", stageIDs))
};

}  // namespace GameRequests
