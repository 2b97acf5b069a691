/*
 * Refuses a document whose gameID differs from GAME_ID before the base class compares it.
 */
#include "sdk/settings/Backend/VornaGameSettings.h"

namespace ZRVorna {

bool VornaGameSettings::IsNewer(const ZRServer::Requests::ServerObjectBase* cacheData) const {
    return gameID == GAME_ID && ServerObjectDocument::IsNewer(cacheData);
}

}  // namespace ZRVorna
