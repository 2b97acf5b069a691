/*
 * Decodes integers, booleans and length-prefixed texts from a span of bytes, moving forward only.
 * Every read ends in Take, the one place that checks the remaining bytes and advances the
 * position. The cursor does not own the bytes, so they must outlive it.
 */
#include "sdk/economy/Legacy/ObjectStreamCursor.h"

#include <string>

#include "platform/engine/Exceptions.h"

namespace ZRVorna {
namespace {

// Folds from the last byte to the first: 2C 01 00 00 gives 300. The span must be as wide as T for
// the sign to come out right, as FF FF FF FF does as a 32-bit -1.
template <typename T>
T LittleEndian(std::span<const std::uint8_t> bytes) {
    std::uint64_t value = 0;
    for (std::size_t i = bytes.size(); i-- > 0;) value = (value << 8) | bytes[i];
    return static_cast<T>(value);
}

}  // namespace

std::uint8_t ObjectStreamCursor::Byte() { return Take(1)[0]; }

std::int32_t ObjectStreamCursor::Int32() { return LittleEndian<std::int32_t>(Take(4)); }

std::int64_t ObjectStreamCursor::Int64() { return LittleEndian<std::int64_t>(Take(8)); }

bool ObjectStreamCursor::Boolean() {
    const std::uint8_t value = Byte();
    if (value > 1) throw ZRCore::FormatException("object stream: a boolean of " + std::to_string(value));
    return value == 1;
}

std::string ObjectStreamCursor::Text(std::size_t maxBytes) {
    constexpr int MAX_LENGTH_BYTES = 5;
    std::uint64_t length = 0;
    for (int group = 0;; ++group) {
        // Tested before a sixth byte is read, which also keeps the largest shift at 28.
        if (group == MAX_LENGTH_BYTES) throw ZRCore::FormatException("object stream: a text length of over five bytes");
        const std::uint8_t byte = Byte();
        // The bytes AC 02 give 44 + (2 << 7) = 300; the clear high bit of 02 ends the length.
        length |= static_cast<std::uint64_t>(byte & 0x7Fu) << (7 * group);
        if ((byte & 0x80u) == 0) break;
    }
    if (length > maxBytes)
        throw ZRCore::FormatException("object stream: a text of " + std::to_string(length) + " bytes");
    const std::span<const std::uint8_t> text = Take(static_cast<std::size_t>(length));
    return {text.begin(), text.end()};
}

std::span<const std::uint8_t> ObjectStreamCursor::Take(std::size_t count) {
    // Comparing with what remains avoids adding count to the position, which could overflow.
    if (count > Remaining()) throw ZRCore::FormatException("object stream: it ends early");
    const std::span<const std::uint8_t> taken = m_bytes.subspan(m_position, count);
    m_position += count;
    return taken;
}

}  // namespace ZRVorna
