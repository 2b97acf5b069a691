/*
 * Checks the bytes of a time request and the decoding of answers, which yields either a transmit
 * time or a text naming the problem. Two tables feed one parameterised test each. The default
 * answer fields describe a usable reply, so a case sets only the fields it is about.
 */
#include <algorithm>
#include <ostream>

#include <gtest/gtest.h>

#include "sdk/base/Time/NTPPacket.h"
#include "tests/sdk/base/Time/NTPAnswers.h"

namespace ZRCore::Utils {
namespace {

using zrtest::EPOCH_MS_2024;
using zrtest::MakeNTPAnswer;
using zrtest::NTP_SECONDS_2024;
using zrtest::NTPAnswerFields;

// 0x23 is 00 100 011 in binary: leap indicator 0, version 4, mode 3 (client).
TEST(NTPPacketTest, TheRequestIsAVersion4ClientHeaderFollowedByZeros) {
    const auto request = NTPPacket::Request();
    ASSERT_EQ(request.size(), 48u);
    EXPECT_EQ(request[0], 0x23);
    EXPECT_TRUE(std::all_of(request.begin() + 1, request.end(), [](std::uint8_t byte) { return byte == 0; }));
}

struct DecodeCase {
    const char* name;
    NTPAnswerFields fields;
    std::int64_t epochMs;
};
// GoogleTest finds this by argument-dependent lookup and shows the case's name instead of its raw
// bytes.
void PrintTo(const DecodeCase& decodeCase, std::ostream* out) { *out << decodeCase.name; }

class NTPPacketDecodeTest : public testing::TestWithParam<DecodeCase> {};

// The top bit of the seconds selects the era. Set means era 0: 0x80000000 is 2,147,483,648, less
// 2,208,988,800 gives -61,505,152 s. Clear means era 1: 0x7FFFFFFF is 2,147,483,647, plus
// 2,085,978,496 gives 4,233,462,143 s.
TEST_P(NTPPacketDecodeTest, GivesTheTransmitTimeToTheMillisecond) {
    const NTPPacket::Answer answer = NTPPacket::Decode(MakeNTPAnswer(GetParam().fields));
    // Fatal, so that an unexpected refusal reports its problem and the time of an unusable answer
    // is not compared.
    ASSERT_TRUE(answer.IsUsable()) << answer.problem;
    EXPECT_EQ(TimeUtils::ConvertDateTimeToEpochTime(answer.transmitTime), GetParam().epochMs);
}

// Era 0 counts from 1900-01-01, 2,208,988,800 s before 1970; era 1 from 2036-02-07 06:28:16 UTC,
// 2^32 - 2,208,988,800 = 2,085,978,496 s after 1970.
INSTANTIATE_TEST_SUITE_P(
    Cases, NTPPacketDecodeTest,
    testing::Values(DecodeCase{"Midnight2024", {}, EPOCH_MS_2024},
                    DecodeCase{"HalfASecond", {.fraction = 0x8000'0000}, EPOCH_MS_2024 + 500},
                    // The fraction's unit is 1 / (2^32 - 1) s: all ones is a whole second.
                    DecodeCase{"AllOnesFraction", {.fraction = 0xFFFF'FFFF}, EPOCH_MS_2024 + 1000},
                    // 1.5 ms is 6,442,450.94 units: one unit less rounds down, the next one up.
                    DecodeCase{"JustBelowHalfAMillisecond", {.fraction = 6'442'450}, EPOCH_MS_2024 + 1},
                    DecodeCase{"JustAboveHalfAMillisecond", {.fraction = 6'442'451}, EPOCH_MS_2024 + 2},
                    DecodeCase{"LongerAnswerWithAnAuthenticator", {.size = 68}, EPOCH_MS_2024},
                    DecodeCase{
                        "FirstSecondOfEra0WithTheTopBitSet", {.seconds = 0x8000'0000}, -61'505'152'000},  // 1968-01-20
                    DecodeCase{"LastSecondOfEra0", {.seconds = 0xFFFF'FFFF}, 2'085'978'495'000},
                    DecodeCase{"Era1Begins", {.seconds = 0, .fraction = 0x8000'0000}, 2'085'978'496'500},
                    DecodeCase{"SecondOneOfEra1", {.seconds = 1}, 2'085'978'497'000},
                    DecodeCase{"LastSecondOfEra1WithTheTopBitClear", {.seconds = 0x7FFF'FFFF}, 4'233'462'143'000}),
    [](const testing::TestParamInfo<DecodeCase>& info) { return info.param.name; });

struct RefusalCase {
    const char* name;
    NTPAnswerFields fields;
    std::string_view problem;
};
void PrintTo(const RefusalCase& refusalCase, std::ostream* out) { *out << refusalCase.name; }

class NTPPacketRefusalTest : public testing::TestWithParam<RefusalCase> {};

TEST_P(NTPPacketRefusalTest, SaysWhyTheAnswerCannotBeUsed) {
    EXPECT_EQ(NTPPacket::Decode(MakeNTPAnswer(GetParam().fields)).problem, GetParam().problem);
}

// Each case breaks one field of a usable answer. 0x25 is mode 5, and 0xE4 sets both leap bits
// while keeping mode 4. NoTransmitTime has seconds and fraction both zero; zero seconds with a
// fraction is a valid moment, the start of era 1 in the table above.
INSTANTIATE_TEST_SUITE_P(
    Cases, NTPPacketRefusalTest,
    testing::Values(RefusalCase{"Empty", {.size = 0}, "received time data is too short"},
                    RefusalCase{"OneByteShort", {.size = 47}, "received time data is too short"},
                    RefusalCase{"ClientMode", {.header = 0x23}, "received time data is not a server's answer"},
                    RefusalCase{"BroadcastMode", {.header = 0x25}, "received time data is not a server's answer"},
                    RefusalCase{
                        "LeapAlarm", {.header = 0xE4}, "received time data comes from an unsynchronised server"},
                    RefusalCase{"KissOfDeath", {.stratum = 0}, "received time data refuses service"},
                    RefusalCase{"NoTransmitTime", {.seconds = 0}, "received time data has no transmit time"}),
    [](const testing::TestParamInfo<RefusalCase>& info) { return info.param.name; });

}  // namespace
}  // namespace ZRCore::Utils
