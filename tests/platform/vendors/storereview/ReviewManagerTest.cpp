// The store-review stand-in: a request and a launch that finish a chosen number of frames later,
// with the errors the host chose, and a launch that needs information the store granted.

#include <memory>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "platform/vendors/storereview/ReviewManager.h"
#include "tests/support/EngineTest.h"

namespace vendors::storereview {
namespace {

struct Case {
    const char* name;
    ReviewErrorCode requestError;
    ReviewErrorCode launchError;
};

void PrintTo(const Case& testCase, std::ostream* out) { *out << testCase.name; }

class ReviewManagerTest : public zrtest::EngineTest, public ::testing::WithParamInterface<Case> {};

TEST_P(ReviewManagerTest, EachStepFinishesAFrameLaterWithTheHostsError) {
    ReviewManager::SetRequestError(GetParam().requestError);
    ReviewManager::SetLaunchError(GetParam().launchError);
    // The counts are the process's, so earlier tests' requests are in them.
    const int requestsBefore = ReviewManager::RequestCount();
    const int launchesBefore = ReviewManager::LaunchCount();
    ReviewManager manager;
    const auto request = manager.RequestReviewFlow();
    EXPECT_FALSE(request->isDone());
    RunFrames(2);
    ASSERT_TRUE(request->isDone());
    EXPECT_EQ(request->Error(), GetParam().requestError);

    const auto launch = manager.LaunchReviewFlow(request->GetResult());
    RunFrames(2);
    ASSERT_TRUE(launch->isDone());
    // A request that failed granted nothing to launch.
    EXPECT_EQ(launch->Error(), GetParam().requestError == ReviewErrorCode::NoError
                                   ? GetParam().launchError
                                   : ReviewErrorCode::ErrorValueNotValid);
    EXPECT_EQ(ReviewManager::RequestCount() - requestsBefore, 1);
    EXPECT_EQ(ReviewManager::LaunchCount() - launchesBefore, 1);
}

INSTANTIATE_TEST_SUITE_P(Steps, ReviewManagerTest,
                         ::testing::Values(Case{"BothSucceed", ReviewErrorCode::NoError, ReviewErrorCode::NoError},
                                           Case{"RequestFails", ReviewErrorCode::PlayStoreNotFound,
                                                ReviewErrorCode::NoError},
                                           Case{"LaunchFails", ReviewErrorCode::NoError, ReviewErrorCode::Unknown}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vendors::storereview
