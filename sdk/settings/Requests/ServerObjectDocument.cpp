/*
 * Gives documents their key table, their rule for replacing cached data, and the identity of
 * temporary objects. The first document constructed fills the table under the document class's own
 * type, and the partial parse looks it up by that same type, so a derived class's extra keys play
 * no part there.
 */
#include "sdk/settings/Requests/ServerObjectDocument.h"

#include <typeinfo>
#include <utility>

#include "sdk/settings/Server/ServerObjectFactory.h"
#include "sdk/settings/Server/ServerObjectMappings.h"

namespace ZRServer::Requests {

ServerObjectDocument::ServerObjectDocument() {
    // True for the first construction only, so later documents skip the mapping.
    if (!Server::ServerObjectMappings::CreateNewType(typeid(ServerObjectDocument))) return;
    Server::MappingBuilder builder(typeid(ServerObjectDocument));
    AddMappings(builder);
}

void ServerObjectDocument::AddMappings(Server::MappingBuilder& builder) {
    builder.Add("object_id", &ServerObjectDocument::objectID, "objectID");
    builder.Add("object_type", &ServerObjectDocument::objectType, "objectType");
    builder.Add("deleted_on", &ServerObjectDocument::deletedOn, "deletedOn");
    builder.Add("created_on", &ServerObjectDocument::createdOn, "createdOn");
    builder.Add("updated_on", &ServerObjectDocument::updatedOn, "updatedOn");
}

bool ServerObjectDocument::IsNewer(const ServerObjectBase* cacheData) const {
    const auto* cached = dynamic_cast<const ServerObjectDocument*>(cacheData);
    if (cached == nullptr) return true;
    if (cached->DisableOverwriteCache()) return false;
    // Equal stamps do not count as newer: cached 100 against 100 here gives false, against 101
    // true.
    return cached->updatedOn < updatedOn;
}

void ServerObjectDocument::Initialise(std::string id) {
    isTempObject = true;
    objectID = std::move(id);
    // The dynamic type is needed here, so that a derived document gets its own registered name.
    objectType = Server::ServerObjectFactory::GetObjectType(typeid(*this));
}

void ServerObjectDocument::ParseResponePartial(const ZRCore::Utils::JsonObject& responseData, bool initEmptyArrays) {
    if (const Server::KeyTable* keys = Server::ServerObjectMappings::GetTable(typeid(ServerObjectDocument)))
        ParseResponseForKeys(responseData, *keys, initEmptyArrays);
}

}  // namespace ZRServer::Requests
