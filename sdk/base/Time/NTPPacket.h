#pragma once
// The datagrams of a network-time exchange (SNTP, RFC 4330): the client's request, and the
// checks and decoding of a server's answer. The network delay is not compensated: the answer's
// transmit time is taken as the time.

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "sdk/base/Time/TimeUtils.h"

namespace ZRCore::Utils {

class NTPPacket {
public:
    // The size of the request and the least size of an answer.
    static constexpr std::size_t NTP_BUFFER_SIZE = 48;
    // The request's first byte: leap indicator 0, version 4, mode 3 (client).
    static constexpr std::uint8_t NTP_HEADER = 0x23;

    // A server's answer: its transmit time, or why it cannot be used.
    struct Answer {
        DateTime transmitTime{};
        std::string_view problem;  // empty for a usable answer

        [[nodiscard]] bool IsUsable() const noexcept { return problem.empty(); }
    };

    NTPPacket() = delete;

    [[nodiscard]] static std::array<std::uint8_t, NTP_BUFFER_SIZE> Request() noexcept;
    // The transmit time rounded to the millisecond. An answer that is too short, does not come
    // from a server, comes from an unsynchronised server, refuses service (kiss-o'-death) or
    // carries no transmit time is refused.
    [[nodiscard]] static Answer Decode(std::span<const std::uint8_t> datagram) noexcept;
};

}  // namespace ZRCore::Utils
