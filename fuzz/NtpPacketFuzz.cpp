// Fuzz target of the network-time answer, a datagram anyone on the path may forge: decoding never
// crashes or reads beyond it, and an answer is either usable or refused with a reason.

#include <cstddef>
#include <cstdint>
#include <span>

#include "FuzzRequire.h"
#include "sdk/base/Time/NTPPacket.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const ZRCore::Utils::NTPPacket::Answer answer = ZRCore::Utils::NTPPacket::Decode(std::span(data, size));
    zrfuzz::Require(!answer.IsUsable() || size >= ZRCore::Utils::NTPPacket::NTP_BUFFER_SIZE, "NtpPacketFuzz",
                    "an answer shorter than a packet was usable");
    return 0;
}
