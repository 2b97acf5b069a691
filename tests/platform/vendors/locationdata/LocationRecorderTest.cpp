// The location-data recorder's stand-in starts only with a UUID text as its API key.

#include <cstddef>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/android/Activity.h"
#include "platform/vendors/locationdata/LocationRecorder.h"
#include "tests/support/EngineTest.h"

namespace vendors::locationdata {
namespace {

class LocationRecorderTest : public zrtest::EngineTest {};

TEST_F(LocationRecorderTest, OnlyAUuidTextStartsRecordingAndTheKeyStaysOutOfTheLog) {
    const std::string key = "3F6c2a1e-8b4d-4c7e-9a5f-1d2e3b4c5a69";
    // One character set rather than replace(): GCC 12 reports a false overlapping copy
    // (-Wrestrict) in the optimised replace of a string.
    const auto keyWith = [&key](std::size_t at, char c) {
        std::string changed = key;
        changed[at] = c;
        return changed;
    };
    for (const std::string& bad : {std::string(), key.substr(1), keyWith(8, 'x'), keyWith(3, 'g'), key + "0"})
        LocationRecorder().StartRecording(platform::android::Activity::current(), bad);
    EXPECT_TRUE(LocationRecorder::StartedApiKeys().empty());
    EXPECT_FALSE(m_log.Contains("1d2e3b4c5a69"));

    LocationRecorder().StartRecording(platform::android::Activity::current(), key);
    EXPECT_EQ(LocationRecorder::StartedApiKeys(), std::vector<std::string>{key});
}

}  // namespace
}  // namespace vendors::locationdata
