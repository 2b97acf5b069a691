#pragma once
// One entry of a data-object class's key table: the field that a server key fills and whether an
// upload-only write includes it.

#include <memory>
#include <string_view>

#include "sdk/base/Json/JsonValue.h"

namespace ZRServer::Requests {
class ServerObjectBase;
}

namespace ZRServer::Server {

// The kinds a mapped field may have. Enumerations are not among them.
enum class FieldKind { BOOL, INT32, INT64, FLOAT, TEXT, ARRAY, DICTIONARY, DATA_OBJECT };

// A field of one data-object class, read and written on objects of that class.
class ServerField {
public:
    virtual ~ServerField() = default;

    [[nodiscard]] virtual std::string_view Name() const noexcept = 0;
    [[nodiscard]] virtual FieldKind Kind() const noexcept = 0;
    // Fills the field of `object` from the answer's (non-null) value under `key`.
    virtual void Parse(Requests::ServerObjectBase& object, const ZRCore::Utils::JsonValue& value, std::string_view key,
                       bool initEmptyArrays) const = 0;
    // Not const: writing a data object first parses an answer it kept but has not parsed yet.
    [[nodiscard]] virtual ZRCore::Utils::JsonValue Write(Requests::ServerObjectBase& object,
                                                         bool onlyUploadableFields) const = 0;
};

struct MapObject {
    std::unique_ptr<const ServerField> field;
    bool uploadable = false;
};

}  // namespace ZRServer::Server
