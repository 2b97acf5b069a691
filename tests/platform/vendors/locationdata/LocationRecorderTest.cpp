// The location-data recorder's stand-in starts only with a UUID text as its API key.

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
    for (const std::string& bad : {std::string(), key.substr(1), std::string(key).replace(8, 1, "x"),
                                   std::string(key).replace(3, 1, "g"), key + "0"})
        LocationRecorder().StartRecording(platform::android::Activity::current(), bad);
    EXPECT_TRUE(LocationRecorder::StartedApiKeys().empty());
    EXPECT_FALSE(m_log.Contains("1d2e3b4c5a69"));

    LocationRecorder().StartRecording(platform::android::Activity::current(), key);
    EXPECT_EQ(LocationRecorder::StartedApiKeys(), std::vector<std::string>{key});
}

}  // namespace
}  // namespace vendors::locationdata
