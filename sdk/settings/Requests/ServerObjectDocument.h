#pragma once
// A backend data object with an identity and time stamps: the base of the catalogue records and
// of the root backend settings document. Besides the table of each document class, the document
// class keeps a table of its own with the five document keys, which the partial parse reads.
//
// A document class derives from ServerObject<X, ServerObjectDocument>: its table starts with the
// five document keys, unless the class declares `static constexpr bool OWN_KEYS_ONLY = true;`.
// A document class that writes its own record fields lists them with
// ZR_FIELDS_WITH_BASE(ServerBase, ...), so that the document fields are read by name too.

#include <cstdint>
#include <string>

#include "platform/engine/records/Reflection.h"
#include "sdk/settings/Requests/ServerObjectBase.h"
#include "sdk/settings/Server/MappingBuilder.h"

namespace ZRServer::Requests {

class ServerObjectDocument : public ServerObjectBase {
public:
    std::string objectID;
    std::string objectType;
    std::int64_t deletedOn = 0;
    std::int64_t createdOn = 0;
    std::int64_t updatedOn = 0;
    bool isTempObject = false;  // not mapped

    ZR_FIELDS(objectID, objectType, deletedOn, createdOn, updatedOn, isTempObject)

    // True for no cache data or one that is no document; false when the cache data refuses to be
    // overwritten; otherwise whether its stamp is strictly older than this one's.
    [[nodiscard]] bool IsNewer(const ServerObjectBase* cacheData) const override;
    // Marks the object temporary and takes the id; the object type is the name the factory
    // registered for the class (empty when none).
    void Initialise(std::string id) override;
    // Parses the five document keys only.
    void ParseResponePartial(const ZRCore::Utils::JsonObject& responseData, bool initEmptyArrays) override;
    [[nodiscard]] std::string GetObjectID() const override { return objectID; }
    [[nodiscard]] virtual bool DisableOverwriteCache() const { return false; }

    // The five document keys, in order.
    static void AddMappings(Server::MappingBuilder& builder);

protected:
    ServerObjectDocument();
};

}  // namespace ZRServer::Requests
