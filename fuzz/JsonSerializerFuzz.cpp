// Fuzz target of the SDK's JSON reader and writer. No input may crash, leak or overflow the stack,
// and whatever the reader accepts must be written and read back. Writing settles a value in at
// most two rounds: bytes that are not UTF-8 come back as U+FFFD, a float with no fractional part
// as an int, and a 64-bit int beyond 15 digits as a float, which may itself be whole. From the
// settled value on, every write in either layout must read back to the same value.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "FuzzRequire.h"
#include "sdk/base/Json/JsonSerializer.h"

namespace {
using ZRCore::Utils::JsonSerializer;
using ZRCore::Utils::JsonValue;

void Require(bool condition, const char* what) { zrfuzz::Require(condition, "JsonSerializerFuzz", what); }

JsonValue ReadBack(const JsonValue& value, bool pretty) {
    const auto text = JsonSerializer::JsonEncode(value, pretty);
    Require(text.has_value(), "a value read could not be written");
    bool success = false;
    JsonValue read = JsonSerializer::JsonDecode(*text, success);
    Require(success, "a written text could not be read");
    return read;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    bool success = false;
    const JsonValue value =
        JsonSerializer::JsonDecode(std::string_view(reinterpret_cast<const char*>(data), size), success);
    if (!success) return 0;
    const JsonValue settled = ReadBack(ReadBack(value, false), false);
    Require(ReadBack(settled, false) == settled, "a compact round trip changed the value");
    Require(ReadBack(settled, true) == settled, "a pretty round trip changed the value");
    return 0;
}
