#pragma once
// Bounded reads of the little-endian values an object stream is made of. Every read checks that
// the bytes are there; a read past the end throws FormatException, so a truncated stream can never
// be read beyond its last byte.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace ZRVorna {

class ObjectStreamCursor {
public:
    explicit ObjectStreamCursor(std::span<const std::uint8_t> bytes) noexcept : m_bytes(bytes) {}

    [[nodiscard]] std::uint8_t Byte();
    [[nodiscard]] std::int32_t Int32();
    [[nodiscard]] std::int64_t Int64();
    // Only 0 and 1 are booleans.
    [[nodiscard]] bool Boolean();
    // A text whose byte length comes first in seven-bit groups (low group first, at most five);
    // longer than maxBytes is refused.
    [[nodiscard]] std::string Text(std::size_t maxBytes);

    [[nodiscard]] std::size_t Remaining() const noexcept { return m_bytes.size() - m_position; }

private:
    [[nodiscard]] std::span<const std::uint8_t> Take(std::size_t count);

    std::span<const std::uint8_t> m_bytes;
    std::size_t m_position = 0;
};

}  // namespace ZRVorna
