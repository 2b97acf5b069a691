#pragma once
// Unsigned integers as little-endian bytes: the byte order of the request file and of its list,
// whatever the machine's own.

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace ZRCore::CoreRequests::LittleEndian {

template <std::unsigned_integral T>
void Store(std::span<std::uint8_t, sizeof(T)> out, T value) noexcept {
    for (std::size_t i = 0; i < sizeof(T); ++i) out[i] = static_cast<std::uint8_t>(value >> (8 * i));
}

template <std::unsigned_integral T>
void Append(std::vector<std::uint8_t>& out, T value) {
    out.resize(out.size() + sizeof(T));
    Store(std::span(out).template last<sizeof(T)>(), value);
}

template <std::unsigned_integral T>
[[nodiscard]] T Load(std::span<const std::uint8_t, sizeof(T)> bytes) noexcept {
    T value = 0;
    for (std::size_t i = 0; i < sizeof(T); ++i) value |= static_cast<T>(static_cast<T>(bytes[i]) << (8 * i));
    return value;
}

}  // namespace ZRCore::CoreRequests::LittleEndian
