#pragma once
// Concrete backend data objects derive from ServerObject<Self> (documents from
// ServerObject<Self, ServerObjectDocument>) and declare their key table once:
//
//     struct BribeSettings : ZRServer::Requests::ServerObject<BribeSettings> {
//         int bribeEveryXSuspects = 0;
//         int noThanksWaitMilliseconds = 0;
//         ZR_SERVER_FIELDS(bribeEveryXSuspects, noThanksWaitMilliseconds)
//     };
//
// ZR_SERVER_FIELDS serves classes whose server keys are the field names, in field order: it is
// the record field list (ZR_FIELDS, for the engine's JSON by field name) and the key table.
// ZR_SERVER_KEYS(("ad_unit", adUnit), ...) is the key table alone, for classes whose keys differ
// from their field names or that have fields without a key; such a class lists its record
// fields with ZR_FIELDS itself.
//
// The first construction of a class in the process builds its table (and those of the data
// objects it holds); later constructions and copies register nothing.

#include <concepts>
#include <typeinfo>

#include "platform/engine/records/Reflection.h"
#include "sdk/settings/Requests/ServerObjectBase.h"
#include "sdk/settings/Requests/ServerObjectDocument.h"
#include "sdk/settings/Server/MappingBuilder.h"
#include "sdk/settings/Server/ServerObjectMappings.h"

namespace ZRServer::Requests {

template <typename Derived, typename Base = ServerObjectBase>
requires std::derived_from<Base, ServerObjectBase>
class ServerObject : public Base {
public:
    using Self = Derived;
    using ServerBase = Base;

    ServerObject() { RegisterKeyTable(); }

private:
    [[nodiscard]] static constexpr bool RegistersDocumentKeys() noexcept {
        if constexpr (!std::derived_from<Base, ServerObjectDocument>)
            return false;
        else if constexpr (requires { Derived::OWN_KEYS_ONLY; })
            return !Derived::OWN_KEYS_ONLY;
        else
            return true;
    }

    static void RegisterKeyTable() {
        if (!Server::ServerObjectMappings::CreateNewType(typeid(Derived))) return;
        Server::MappingBuilder builder(typeid(Derived));
        if constexpr (RegistersDocumentKeys()) ServerObjectDocument::AddMappings(builder);
        Derived::AddMappings(builder);
    }
};

}  // namespace ZRServer::Requests

#define ZR_SERVER_FIELD_KEY(field) builder.Add(#field, &Self::field, #field);
#define ZR_SERVER_KEY_ENTRY(serverKey, field) builder.Add(serverKey, &Self::field, #field);
#define ZR_SERVER_KEY_PAIR(pair) ZR_SERVER_KEY_ENTRY pair

#define ZR_SERVER_KEYS(...)                                                \
    static void AddMappings(::ZRServer::Server::MappingBuilder& builder) { \
        ZR_FOR_EACH(ZR_SERVER_KEY_PAIR, __VA_ARGS__)                       \
    }

#define ZR_SERVER_FIELDS(...)                                              \
    ZR_FIELDS_WITH_BASE(ServerBase, __VA_ARGS__)                           \
    static void AddMappings(::ZRServer::Server::MappingBuilder& builder) { \
        ZR_FOR_EACH(ZR_SERVER_FIELD_KEY, __VA_ARGS__)                      \
    }
