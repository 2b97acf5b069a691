#pragma once
// Time-server answers for the network-time tests, built field by field.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace zrtest {

// 2024-01-01 00:00:00 UTC: 1,704,067,200 s after 1970, plus 2,208,988,800 s from 1900 to 1970,
// is 3,913,056,000 NTP seconds.
inline constexpr std::uint32_t NTP_SECONDS_2024 = 0xE93C'7F00;
inline constexpr std::int64_t EPOCH_MS_2024 = 1'704'067'200'000;

struct NTPAnswerFields {
    std::uint32_t seconds = NTP_SECONDS_2024;  // of the transmit timestamp
    std::uint32_t fraction = 0;
    std::uint8_t header = 0x24;  // leap indicator 0, version 4, mode 4 (server)
    std::uint8_t stratum = 2;
    std::size_t size = 48;
};

[[nodiscard]] inline std::vector<std::uint8_t> MakeNTPAnswer(const NTPAnswerFields& fields) {
    std::vector<std::uint8_t> answer(std::max<std::size_t>(fields.size, 48));
    answer[0] = fields.header;
    answer[1] = fields.stratum;
    for (int i = 0; i < 4; ++i) {
        const int shift = 24 - 8 * i;
        answer[40 + i] = static_cast<std::uint8_t>(fields.seconds >> shift);
        answer[44 + i] = static_cast<std::uint8_t>(fields.fraction >> shift);
    }
    answer.resize(fields.size);
    return answer;
}

}  // namespace zrtest
