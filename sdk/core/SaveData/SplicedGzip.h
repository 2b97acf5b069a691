#pragma once
// One gzip member (RFC 1952) put together from pieces encoded apart, each carried as Base64, so
// that a save re-encodes only the pieces whose text changed. Every piece is whole deflate blocks
// that end on a byte boundary and refer to no earlier byte, padded with empty stored blocks to a
// whole number of Base64 groups: the Base64 texts of the pieces, joined in order, are the Base64
// of the member, which any gzip reader reads as one stream. Safe from any thread.

#include <cstdint>
#include <string>
#include <string_view>

namespace ZRCore::SaveData {

class SplicedGzip {
public:
    SplicedGzip() = delete;

    // The member's header, then the text in stored blocks: its first piece.
    [[nodiscard]] static std::string Head(std::string_view text);
    // The text as it is, in stored blocks: cheap to make, for text that is about to change again.
    [[nodiscard]] static std::string StoredPiece(std::string_view text);
    // The text compressed at zlib's fastest level, or stored when that is no smaller. Throws
    // InvalidOperationException when zlib fails.
    [[nodiscard]] static std::string CompressedPiece(std::string_view text);
    // The text in the last block, then the trailer for every piece's text: their check value
    // (Crc, Combine) and their total length.
    [[nodiscard]] static std::string Tail(std::string_view text, std::uint32_t crc, std::uint64_t length);

    // The check value of a text, and of two texts one after the other from theirs.
    [[nodiscard]] static std::uint32_t Crc(std::string_view text) noexcept;
    [[nodiscard]] static std::uint32_t Combine(std::uint32_t first, std::uint32_t second,
                                               std::uint64_t secondLength) noexcept;
};

}  // namespace ZRCore::SaveData
