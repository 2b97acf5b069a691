#pragma once
// Registers the server keys of one data-object class into its key table, in call order.

#include <memory>
#include <string>
#include <string_view>
#include <typeindex>

#include "sdk/settings/Server/ServerFieldCodec.h"
#include "sdk/settings/Server/ServerObjectMappings.h"

namespace ZRServer::Server {

class MappingBuilder {
public:
    explicit MappingBuilder(std::type_index type) noexcept : m_type(type) {}

    // A key the table maps already keeps its first field. Either way the classes of nested data
    // objects (also inside arrays and dictionaries) get their tables now.
    template <typename Owner, typename T>
    void Add(std::string serverKey, T Owner::*field, std::string_view fieldName, bool uploadable = false) {
        ServerObjectMappings::AddMapping(m_type, std::move(serverKey),
                                         std::make_unique<MemberField<Owner, T>>(field, fieldName), uploadable);
        ServerFieldCodec<T>::RegisterNested();
    }

private:
    std::type_index m_type;
};

}  // namespace ZRServer::Server
