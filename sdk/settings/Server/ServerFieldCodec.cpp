/*
 * Words and throws the error for an array element of the wrong shape.
 */
#include "sdk/settings/Server/ServerFieldCodec.h"

#include <fmt/format.h>

namespace ZRServer::Server::detail {

void ThrowWrongElement(std::string_view expected, const ZRCore::Utils::JsonValue& found, std::string_view key) {
    // A number where a table was expected reads "Expected a table in the array for server object
    // items but found a plain value".
    const std::string_view kind = found.Is<ZRCore::Utils::JsonObject>()  ? "a table"
                                  : found.Is<ZRCore::Utils::JsonArray>() ? "a list"
                                                                         : "a plain value";
    throw ZRCore::FormatException(
        fmt::format("Expected {} in the array for server object {} but found {}", expected, key, kind));
}

}  // namespace ZRServer::Server::detail
