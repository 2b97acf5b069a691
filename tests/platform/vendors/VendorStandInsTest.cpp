// Starting every vendor stand-in anew, as a second run in one process needs: what the first run
// initialised, asked and chose is gone, its answers still on the way never arrive, and its record
// files are closed.

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <gtest/gtest.h>

#include "platform/vendors/VendorStandIns.h"
#include "platform/vendors/consent/ConsentInformation.h"
#include "platform/vendors/mediation/MediationSdk.h"
#include "platform/vendors/remoteconfig/CrashReporter.h"
#include "platform/vendors/social/SocialSdk.h"
#include "platform/vendors/storereview/ReviewManager.h"
#include "tests/support/EngineTest.h"
#include "tests/support/TempFolder.h"

namespace vendors {
namespace {

using mediation::MediationSdk;

class VendorStandInsTest : public zrtest::EngineTest {};

TEST_F(VendorStandInsTest, WhatARunAskedAndChoseIsForgottenAndItsPendingAnswersNeverArrive) {
    int completions = 0;
    const ZRCore::Subscription completed = MediationSdk::InitializationCompleted().Subscribe([&] { ++completions; });
    // Three frames of delay fall within the five run after the reset, so a completion that
    // survived it would be counted.
    MediationSdk::SetInitDelayFrames(3);
    MediationSdk::Init("key", {std::string(MediationSdk::INTERSTITIAL)});
    social::SocialSdk::SetInitDelayFrames(0);
    bool socialAnswered = false;
    social::SocialSdk::Init([&] { socialAnswered = true; });
    remoteconfig::CrashReporter::SetUserId("player");
    consent::ConsentInformation::SetConsentRequired(true);
    consent::ConsentInformation::Update({}, {});
    storereview::ReviewManager reviews;
    const auto request = reviews.RequestReviewFlow();

    // No frame has run since the requests were made, so their answers are still pending here.
    VendorStandIns::Reset();
    RunFrames(5);

    EXPECT_FALSE(MediationSdk::IsInitialised());
    EXPECT_EQ(completions, 0);
    EXPECT_TRUE(MediationSdk::Calls("Init").empty());
    EXPECT_FALSE(socialAnswered);
    EXPECT_FALSE(social::SocialSdk::IsInitialized());
    EXPECT_EQ(remoteconfig::CrashReporter::UserId(), "");
    EXPECT_EQ(consent::ConsentInformation::GetConsentStatus(), consent::ConsentStatus::Unknown);
    EXPECT_TRUE(consent::ConsentInformation::Calls().empty());
    EXPECT_EQ(storereview::ReviewManager::RequestCount(), 0);
    // The caller still holds the request from before the reset; it stays unfinished for good
    // rather than being completed or failed.
    EXPECT_FALSE(request->isDone());

    // The host's choices are the defaults again: a first initialisation completes after one frame.
    MediationSdk::Init("key", {std::string(MediationSdk::INTERSTITIAL)});
    // Waiting by the default delay, not the three frames chosen earlier, shows that the reset also
    // restored the delay.
    RunFrames(MediationSdk::DEFAULT_INIT_DELAY_FRAMES + 1);
    EXPECT_TRUE(MediationSdk::IsInitialised());
}

TEST_F(VendorStandInsTest, ARecordFileNamedBeforeIsClosedAndKeepsWhatWasWritten) {
    const zrtest::TempFolder folder;
    const std::filesystem::path file = folder.Path() / "mediation.jsonl";
    MediationSdk::SetRecordFile(file);
    MediationSdk::SetUserId("before");

    VendorStandIns::Reset();
    // The call itself still works after the reset; it just no longer reaches the file.
    MediationSdk::SetUserId("after");

    std::ifstream in(file);
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // Finding the earlier call shows that closing the file neither empties nor deletes it.
    EXPECT_NE(text.find("before"), std::string::npos);
    EXPECT_EQ(text.find("after"), std::string::npos);
}

}  // namespace
}  // namespace vendors
