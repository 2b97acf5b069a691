/*
 * Turns a bucket's key table into its stored text and back. Writing encodes the table, compresses
 * that text and encodes it again as one string member of an outer object; reading decodes the
 * outer object first and decodes a second time only when "compressed" is true.
 */
#include "sdk/core/SaveData/BucketEnvelope.h"

#include <utility>

#include "platform/engine/Exceptions.h"
#include "sdk/base/Encoding/Compression.h"
#include "sdk/base/Json/JsonSerializer.h"
#include "sdk/services/Device/Application.h"

namespace ZRCore::SaveData {

using Utils::JsonObject;
using Utils::JsonSerializer;
using Utils::JsonValue;

std::string BucketEnvelope::TableText(const JsonValue& table) {
    auto text = JsonSerializer::JsonEncode(table);
    if (!text) throw InvalidOperationException("the key table nests too deeply to be written");
    return std::move(*text);
}

// The table is encoded twice: {"a":1} becomes text, then gzip text, and that string is the "data"
// value of the envelope.
std::string BucketEnvelope::BuildCompressedData(const JsonValue& table) {
    const JsonObject envelope{
        {std::string(KEY_APP_VERSION), Utils::Application::GetApplicationVersion()},
        {std::string(KEY_COMPRESSED), true},
        {std::string(KEY_DATA), Utils::Compression::CompressStringGZip(TableText(table))},
    };
    return TableText(envelope);
}

JsonObject BucketEnvelope::BuildDecompressedData(std::string_view stored) {
    JsonObject envelope = DecodeTable(stored);
    const JsonValue* compressed = envelope.Find(KEY_COMPRESSED);
    // Without the marker the object is the table itself, so a plain table must not use
    // "compressed" as a key of its own.
    if (compressed == nullptr) return envelope;
    const bool* isCompressed = compressed->As<bool>();
    if (isCompressed == nullptr) throw FormatException("the \"compressed\" member is not a boolean");
    if (!*isCompressed) return envelope;
    const JsonValue* data = envelope.Find(KEY_DATA);
    if (data == nullptr) throw FormatException("the compressed form has no \"data\" member");
    const std::string* text = data->As<std::string>();
    if (text == nullptr) throw FormatException("the \"data\" member is not a text");
    return DecodeTable(Utils::Compression::DecompressStringGZip(*text));
}

JsonObject BucketEnvelope::DecodeTable(std::string_view text) {
    bool success = false;
    JsonValue value = JsonSerializer::JsonDecode(text, success);
    if (!success) throw FormatException("the text is not JSON");
    JsonObject* table = value.As<JsonObject>();
    if (table == nullptr) throw FormatException("the JSON is not an object");
    // The pointer refers into the local value, so the object is moved out before that value is
    // destroyed.
    return std::move(*table);
}

}  // namespace ZRCore::SaveData
