#include "sdk/core/SaveData/SplicedGzip.h"

#include <algorithm>
#include <array>
#include <memory>
#include <span>
#include <vector>

#include <zlib.h>

#include "platform/engine/Exceptions.h"
#include "sdk/base/Encoding/Base64.h"

namespace ZRCore::SaveData {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Magic, deflate, no flags, no time, no extra flags, made on Unix.
constexpr std::array<std::uint8_t, 10> HEADER = {0x1f, 0x8b, 8, 0, 0, 0, 0, 0, 0, 3};
// A stored block holds at most this many bytes (its length is 16 bits).
constexpr std::size_t MAX_STORED_BLOCK = 0xffff;
// An empty stored block that is not the last: its header byte (the block type's bits and the
// padding to the byte), then the length 0 and its complement.
constexpr std::array<std::uint8_t, 5> EMPTY_STORED_BLOCK = {0, 0, 0, 0xff, 0xff};
constexpr std::size_t BASE64_GROUP = 3;
// Raw deflate blocks: the header and trailer are written here.
constexpr int RAW_WINDOW_BITS = -MAX_WBITS;
constexpr int MEMORY_LEVEL = 8;  // zlib's default

void AppendStored(Bytes& out, std::string_view text, bool last) {
    do {
        const std::size_t length = std::min(text.size(), MAX_STORED_BLOCK);
        const bool lastBlock = last && length == text.size();
        out.insert(out.end(), {static_cast<std::uint8_t>(lastBlock ? 1 : 0), static_cast<std::uint8_t>(length & 0xff),
                               static_cast<std::uint8_t>(length >> 8), static_cast<std::uint8_t>(~length & 0xff),
                               static_cast<std::uint8_t>((~length >> 8) & 0xff)});
        out.insert(out.end(), text.begin(), text.begin() + static_cast<std::ptrdiff_t>(length));
        text.remove_prefix(length);
    } while (!text.empty());
}

// Each empty block adds 5 bytes, 2 modulo 3: at most two fill the last group.
std::string Base64OfPadded(Bytes& piece) {
    while (piece.size() % BASE64_GROUP != 0)
        piece.insert(piece.end(), EMPTY_STORED_BLOCK.begin(), EMPTY_STORED_BLOCK.end());
    return Utils::Base64::Encode(piece);
}

void AppendLittleEndian(Bytes& out, std::uint32_t value) {
    for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<std::uint8_t>(value >> shift));
}

struct Deflater {
    z_stream stream{};
    bool started = false;
    Deflater() {
        started =
            deflateInit2(&stream, Z_BEST_SPEED, Z_DEFLATED, RAW_WINDOW_BITS, MEMORY_LEVEL, Z_DEFAULT_STRATEGY) == Z_OK;
    }
    Deflater(const Deflater&) = delete;
    Deflater& operator=(const Deflater&) = delete;
    ~Deflater() {
        if (started) deflateEnd(&stream);
    }
};

}  // namespace

std::string SplicedGzip::Head(std::string_view text) {
    Bytes piece(HEADER.begin(), HEADER.end());
    AppendStored(piece, text, false);
    return Base64OfPadded(piece);
}

std::string SplicedGzip::StoredPiece(std::string_view text) {
    Bytes piece;
    piece.reserve(text.size() + text.size() / MAX_STORED_BLOCK * EMPTY_STORED_BLOCK.size() +
                  3 * EMPTY_STORED_BLOCK.size());
    AppendStored(piece, text, false);
    return Base64OfPadded(piece);
}

std::string SplicedGzip::CompressedPiece(std::string_view text) {
    // Each thread keeps its compressor: starting one allocates its window and tables, a reset only
    // clears them. Every piece starts afresh, so that it refers to no byte before it.
    thread_local const std::unique_ptr<Deflater> deflater = std::make_unique<Deflater>();
    z_stream& stream = deflater->stream;
    if (!deflater->started || deflateReset(&stream) != Z_OK)
        throw InvalidOperationException("gzip: the compressor could not start");
    // The sync flush ends the blocks on a byte boundary with an empty stored block.
    Bytes piece(deflateBound(&stream, static_cast<uLong>(text.size())) + 2 * EMPTY_STORED_BLOCK.size());
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(text.data()));  // zlib's input pointer is not const
    stream.avail_in = static_cast<uInt>(text.size());
    stream.next_out = piece.data();
    stream.avail_out = static_cast<uInt>(piece.size());
    const int code = deflate(&stream, Z_SYNC_FLUSH);
    if (code != Z_OK || stream.avail_in != 0 || stream.avail_out == 0)
        throw InvalidOperationException("gzip: compression failed");
    piece.resize(piece.size() - stream.avail_out);
    if (piece.size() >= text.size() + EMPTY_STORED_BLOCK.size()) return StoredPiece(text);
    return Base64OfPadded(piece);
}

std::string SplicedGzip::Tail(std::string_view text, std::uint32_t crc, std::uint64_t length) {
    Bytes piece;
    AppendStored(piece, text, true);
    AppendLittleEndian(piece, crc);
    // The trailer keeps the length modulo 2^32.
    AppendLittleEndian(piece, static_cast<std::uint32_t>(length));
    return Utils::Base64::Encode(piece);
}

std::uint32_t SplicedGzip::Crc(std::string_view text) noexcept {
    return static_cast<std::uint32_t>(crc32_z(0, reinterpret_cast<const Bytef*>(text.data()), text.size()));
}

std::uint32_t SplicedGzip::Combine(std::uint32_t first, std::uint32_t second, std::uint64_t secondLength) noexcept {
    return static_cast<std::uint32_t>(crc32_combine(first, second, static_cast<z_off_t>(secondLength)));
}

}  // namespace ZRCore::SaveData
