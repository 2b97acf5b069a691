#pragma once
// The stored form of a save bucket: the text kept under the bucket key in the preferences store.
//
// Written: {"version": <application version>, "compressed": true, "data": <Base64 of one gzip
// member of the key table's compact JSON>}. Read as well: an object without a "compressed"
// member, or with "compressed" false, is itself the key table (the older plain form, and the
// form a save falls back to when the envelope cannot be built).
//
// Stateless, so the decoder can be fuzzed without a preferences store.

#include <string>
#include <string_view>

#include "sdk/base/Json/JsonValue.h"

namespace ZRCore::SaveData {

class BucketEnvelope {
public:
    BucketEnvelope() = delete;

    static constexpr std::string_view KEY_APP_VERSION = "version";
    static constexpr std::string_view KEY_COMPRESSED = "compressed";
    static constexpr std::string_view KEY_DATA = "data";

    // The compact JSON text of the table. Throws InvalidOperationException when it nests too
    // deeply to be written (a table read by the SDK reader never does).
    [[nodiscard]] static std::string TableText(const Utils::JsonValue& table);
    // The envelope text of the table. Throws when the table cannot be written or compressed.
    [[nodiscard]] static std::string BuildCompressedData(const Utils::JsonValue& table);

    // The key table held in a stored text, in either form. Throws FormatException, saying why,
    // when the text is not a JSON object, "compressed" is not a boolean, or a compressed
    // envelope's "data" is not Base64 of one gzip member of a JSON object's text.
    [[nodiscard]] static Utils::JsonObject BuildDecompressedData(std::string_view stored);
    // The JSON object of a text. Throws FormatException when the text is anything else.
    [[nodiscard]] static Utils::JsonObject DecodeTable(std::string_view text);
};

}  // namespace ZRCore::SaveData
