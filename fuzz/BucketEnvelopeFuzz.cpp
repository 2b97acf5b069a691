// Fuzz target of the stored form of save buckets. A stored text either decodes to a key table or
// fails with FormatException; nothing else may escape, crash, leak or overflow the stack. A table
// that decodes must survive its own envelope: the JSON writer settles a table in at most two round
// trips (a whole float becomes an int, a 64-bit int beyond 15 digits a float, bytes that are not
// UTF-8 U+FFFD), and from then on every round trip gives the same table.
//
// The first byte modulo 3 chooses what the rest is, so that the decoder's inner layers are reached
// as often as its outer one (the seeds start with the digit): 0, the stored text itself; 1, the
// bytes of the "data" member, carried as Base64; 2, the decompressed text, gzipped and carried as
// Base64.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "FuzzRequire.h"
#include "platform/engine/Exceptions.h"
#include "sdk/base/Encoding/Base64.h"
#include "sdk/base/Encoding/Compression.h"
#include "sdk/base/Json/JsonSerializer.h"
#include "sdk/core/SaveData/BucketEnvelope.h"

namespace {
using ZRCore::SaveData::BucketEnvelope;
using ZRCore::Utils::JsonObject;
using ZRCore::Utils::JsonValue;

void Require(bool condition, const char* what) { zrfuzz::Require(condition, "BucketEnvelopeFuzz", what); }

[[nodiscard]] std::string CompressedEnvelope(std::string_view data) {
    return ZRCore::Utils::JsonSerializer::JsonEncode(JsonObject{{"compressed", true}, {"data", data}}).value();
}

[[nodiscard]] std::string StoredText(std::span<const std::uint8_t> input) {
    const std::string_view rest(reinterpret_cast<const char*>(input.data() + 1), input.size() - 1);
    switch (input.front() % 3) {
        case 1:
            return CompressedEnvelope(ZRCore::Utils::Base64::Encode(input.subspan(1)));
        case 2:
            return CompressedEnvelope(ZRCore::Utils::Compression::CompressStringGZip(rest));
        default:
            return std::string(rest);
    }
}

[[nodiscard]] JsonObject ReadBack(const JsonObject& table) {
    return BucketEnvelope::BuildDecompressedData(BucketEnvelope::BuildCompressedData(JsonValue(table)));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    JsonObject table;
    try {
        table = BucketEnvelope::BuildDecompressedData(StoredText(std::span(data, size)));
    } catch (const ZRCore::FormatException&) {
        return 0;
    }
    const JsonObject settled = ReadBack(ReadBack(table));
    Require(ReadBack(settled) == settled, "an envelope round trip changed the table");
    return 0;
}
