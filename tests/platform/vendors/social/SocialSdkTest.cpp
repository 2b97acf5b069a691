// The social SDK's stand-in: initialisation some frames after it was asked, and the calls it drops
// before that.

#include <optional>

#include <gtest/gtest.h>

#include "platform/vendors/social/SocialSdk.h"
#include "tests/support/EngineTest.h"

namespace vendors::social {
namespace {

class SocialSdkTest : public zrtest::EngineTest {};

// A delay of 2 means that the callback comes in the third frame. Dropped calls are not queued
// either: after initialisation the activation count is 1 and the only event is "level", so neither
// the early activation nor "early" was replayed.
TEST_F(SocialSdkTest, CallsBeforeInitialisationAreDroppedAndLaterOnesRecorded) {
    SocialSdk::SetInitDelayFrames(2);
    int completions = 0;
    SocialSdk::Init([&completions] { ++completions; });
    SocialSdk::ActivateApp();
    SocialSdk::LogAppEvent("early", std::nullopt, {});
    EXPECT_TRUE(m_log.Contains("SocialSdk: ActivateApp before initialisation is dropped."));

    RunFrames(2);
    EXPECT_EQ(completions, 0);
    RunFrames(1);
    EXPECT_EQ(completions, 1);
    ASSERT_TRUE(SocialSdk::IsInitialized());

    SocialSdk::ActivateApp();
    SocialSdk::LogAppEvent("level", 2.0f, {{"id", std::string("l1")}});
    EXPECT_EQ(SocialSdk::ActivationCount(), 1);
    EXPECT_EQ(SocialSdk::AppEvents(), (std::vector<AppEvent>{{"level", 2.0f, {{"id", std::string("l1")}}}}));
}

// The callback says that initialisation has ended, not that it worked, so a caller has to ask
// IsInitialized() before relying on the SDK. Waiting for the callback alone would treat this
// failure as success.
TEST_F(SocialSdkTest, AFailedInitialisationStillCallsBack) {
    SocialSdk::SetInitSucceeds(false);
    bool completed = false;
    SocialSdk::Init([&completed] { completed = true; });
    RunFrames(3);
    EXPECT_TRUE(completed);
    EXPECT_FALSE(SocialSdk::IsInitialized());
}

}  // namespace
}  // namespace vendors::social
