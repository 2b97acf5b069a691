#include "sdk/base/Time/NTPPacket.h"

namespace ZRCore::Utils {
namespace {

constexpr std::uint8_t MODE_MASK = 0x07;
constexpr std::uint8_t SERVER_MODE = 4;
constexpr int LEAP_INDICATOR_SHIFT = 6;
constexpr std::uint8_t LEAP_ALARM = 3;  // the server's clock is not synchronised
constexpr std::size_t STRATUM_OFFSET = 1;
constexpr std::uint8_t KISS_O_DEATH_STRATUM = 0;
constexpr std::size_t TRANSMIT_SECONDS_OFFSET = 40;
constexpr std::size_t TRANSMIT_FRACTION_OFFSET = 44;

// Seconds from 1900-01-01, where NTP time begins, to 1970-01-01.
constexpr std::int64_t NTP_TO_EPOCH_SECONDS = 2'208'988'800;
// The seconds of one NTP era (2^32).
constexpr std::int64_t ERA_SECONDS = std::int64_t{1} << 32;
constexpr std::uint32_t FIRST_ERA_BIT = 0x8000'0000;
// The fraction counts in units of 1 / (2^32 - 1) s, so an all-ones fraction is a whole second.
constexpr std::uint64_t FRACTION_DIVISOR = 0xFFFF'FFFF;
constexpr std::uint64_t MS_PER_SECOND = 1000;

[[nodiscard]] std::uint32_t ReadBigEndian32(std::span<const std::uint8_t> bytes, std::size_t offset) noexcept {
    return std::uint32_t{bytes[offset]} << 24 | std::uint32_t{bytes[offset + 1]} << 16 |
           std::uint32_t{bytes[offset + 2]} << 8 | std::uint32_t{bytes[offset + 3]};
}

[[nodiscard]] DateTime TransmitTime(std::uint32_t seconds, std::uint32_t fraction) noexcept {
    // RFC 4330 section 3: seconds with the top bit clear count from 2036-02-07 06:28:16 UTC, where
    // the 32-bit count of the first era (from 1900) wraps.
    const std::int64_t era = (seconds & FIRST_ERA_BIT) != 0 ? 0 : ERA_SECONDS;
    const std::int64_t epochSeconds = era + seconds - NTP_TO_EPOCH_SECONDS;
    // Rounded half up; the divisor is odd, so no fraction lies exactly halfway.
    const auto fractionMs =
        static_cast<std::int64_t>((fraction * MS_PER_SECOND + FRACTION_DIVISOR / 2) / FRACTION_DIVISOR);
    return DateTime{std::chrono::seconds{epochSeconds} + std::chrono::milliseconds{fractionMs}};
}

[[nodiscard]] NTPPacket::Answer Refused(std::string_view problem) noexcept { return {DateTime{}, problem}; }

}  // namespace

std::array<std::uint8_t, NTPPacket::NTP_BUFFER_SIZE> NTPPacket::Request() noexcept {
    std::array<std::uint8_t, NTP_BUFFER_SIZE> request{};
    request[0] = NTP_HEADER;
    return request;
}

NTPPacket::Answer NTPPacket::Decode(std::span<const std::uint8_t> datagram) noexcept {
    if (datagram.size() < NTP_BUFFER_SIZE) return Refused("received time data is too short");
    const std::uint8_t header = datagram[0];
    if ((header & MODE_MASK) != SERVER_MODE) return Refused("received time data is not a server's answer");
    if (header >> LEAP_INDICATOR_SHIFT == LEAP_ALARM)
        return Refused("received time data comes from an unsynchronised server");
    if (datagram[STRATUM_OFFSET] == KISS_O_DEATH_STRATUM) return Refused("received time data refuses service");

    const std::uint32_t seconds = ReadBigEndian32(datagram, TRANSMIT_SECONDS_OFFSET);
    const std::uint32_t fraction = ReadBigEndian32(datagram, TRANSMIT_FRACTION_OFFSET);
    if (seconds == 0 && fraction == 0) return Refused("received time data has no transmit time");
    return {TransmitTime(seconds, fraction), {}};
}

}  // namespace ZRCore::Utils
