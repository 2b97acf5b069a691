#pragma once

#include <string>
#include <vector>

#include "platform/engine/records/Reflection.h"
#include "sdk/settings/Requests/ServerObject.h"
#include "sdk/settings/Requests/ServerObjectDocument.h"

namespace GameRequests {

// The backend document of the level list: the level ids in play order.
struct LevelOrder : ZRServer::Requests::ServerObject<LevelOrder, ZRServer::Requests::ServerObjectDocument> {
    std::vector<std::string> orderedLevelIDs;

    ZR_FIELDS_WITH_BASE(ServerBase, orderedLevelIDs)
    ZR_SERVER_KEYS(("ordered_level_ids", orderedLevelIDs))
};

}  // namespace GameRequests
