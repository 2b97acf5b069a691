// Fuzz target of the backend object documents: an answer of the backend (the root settings
// document, with every area it maps) is parsed fully and written back as its key table, with no
// crash, leak, stack overflow or undefined behaviour whatever the answer's kinds and depths; a
// member of the wrong kind is refused with a FormatException.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/engine/Exceptions.h"
#include "sdk/base/Json/JsonSerializer.h"
#include "sdk/settings/Backend/VornaGameSettings.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    bool success = false;
    ZRCore::Utils::JsonValue answer =
        ZRCore::Utils::JsonSerializer::JsonDecode(std::string_view(reinterpret_cast<const char*>(data), size), success);
    auto* members = answer.As<ZRCore::Utils::JsonObject>();
    if (!success || members == nullptr) return 0;
    ZRVorna::VornaGameSettings document;
    // A member of the wrong kind is refused with a FormatException, as the parse documents.
    try {
        document.ParseResponse(*members, true);
    } catch (const ZRCore::FormatException&) {
        return 0;
    }
    static_cast<void>(document.GenerateHashTable(false));
    static_cast<void>(document.GenerateHashTable(true));
    return 0;
}
