/*
 * Turns a text into Base64 of its gzip form and back, with Gzip and Base64 doing the work. Reading
 * back runs its checks in a fixed order, and each failure throws a FormatException of its own.
 */
#include "sdk/base/Encoding/Compression.h"

#include <span>
#include <string>

#include "platform/engine/Exceptions.h"
#include "sdk/base/Encoding/Base64.h"
#include "sdk/base/Encoding/Gzip.h"

namespace ZRCore::Utils {
namespace {
constexpr std::string_view UTF8_BYTE_ORDER_MARK = "\xEF\xBB\xBF";
}  // namespace

std::string Compression::CompressStringGZip(std::string_view text) {
    return Base64::Encode(Gzip::Compress({reinterpret_cast<const std::uint8_t*>(text.data()), text.size()}));
}

std::string Compression::DecompressStringGZip(std::string_view compressed) {
    const auto gzip = Base64::Decode(compressed);
    if (!gzip) throw FormatException("gzip: the text is not Base64");
    // One byte past the cap tells a text at the cap from one beyond it.
    const Gzip::Inflated inflated = Gzip::Decompress(*gzip, MAX_DECOMPRESSED_BYTES + 1);
    // Checked before the end of the stream: inflating stops at the limit with ended still false,
    // so an oversized text would otherwise be reported as truncated.
    if (inflated.bytes.size() > MAX_DECOMPRESSED_BYTES)
        throw FormatException("gzip: the text inflates beyond " + std::to_string(MAX_DECOMPRESSED_BYTES) + " bytes");
    if (!inflated.ended) throw FormatException("gzip: the stream ends before its last block");
    // Inflating stops where the member ends, so consumed falls short of the input when anything
    // follows it.
    if (inflated.consumed != gzip->size()) throw FormatException("gzip: bytes follow the end of the stream");
    std::string_view text(reinterpret_cast<const char*>(inflated.bytes.data()), inflated.bytes.size());
    if (text.starts_with(UTF8_BYTE_ORDER_MARK)) text.remove_prefix(UTF8_BYTE_ORDER_MARK.size());
    return std::string(text);
}

}  // namespace ZRCore::Utils
