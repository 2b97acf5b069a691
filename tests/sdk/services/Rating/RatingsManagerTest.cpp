// The rating prompt's rules in their order, over real usage statistics and the rating bucket: the
// ask happens once, after enough plays, never on an updated install, through the star pop-up or
// the store's review flow, and counts as made once tried, shown or not.

#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/Template.h"
#include "platform/vendors/storereview/ReviewManager.h"
#include "sdk/core/SaveData/BucketRating.h"
#include "sdk/core/SaveData/BucketUseStats.h"
#include "sdk/services/Rating/RatingInterface.h"
#include "sdk/services/Rating/RatingsManager.h"
#include "sdk/services/Rating/RatePopUp.h"
#include "sdk/services/UserInterface/WidgetTemplates.h"
#include "tests/sdk/services/PlayerServicesFixture.h"

namespace ZRRating::Rating {
namespace {

using vendors::storereview::ReviewErrorCode;
using vendors::storereview::ReviewManager;
using ZRCore::SaveData::BucketRating;
using ZRCore::SaveData::BucketUseStats;

constexpr int SHOW_AFTER = 3;

// The defaults describe a player who may be asked through the star pop-up, so a row names only
// what differs and what should follow. Designated initialisers must keep the order of declaration,
// so a new field has to be placed with that in mind.
struct GateCase {
    const char* name;
    bool shownBefore = false;
    bool enabled = true;
    bool updatedInstall = false;
    // The default is exactly the required number of plays, so the rows that ask also prove that 3
    // of 3 is enough.
    int plays = SHOW_AFTER;
    bool native = false;
    bool templateSet = true;
    ReviewErrorCode requestError = ReviewErrorCode::NoError;
    ReviewErrorCode launchError = ReviewErrorCode::NoError;
    // What happens.
    bool popUpShown = false;
    int reviewLaunches = 0;  // over two asks
    bool recordedShown = false;
    const char* logged = "";
};

void PrintTo(const GateCase& testCase, std::ostream* out) { *out << testCase.name; }

class RatingsManagerTest : public zrtest::PlayerServicesFixture, public ::testing::WithParamInterface<GateCase> {
protected:
    void SetUp() override {
        PlayerServicesFixture::SetUp();
        m_interface = engine::GameObject::Create("Rating")->AddComponent<Interface::RatingInterface>();
        m_manager.Initialise(m_interface);
    }

    // Counting the live pop-ups, instead of looking for one, lets a second ask show up as 2.
    [[nodiscard]] static int PopUpsShown() {
        return static_cast<int>(engine::Object::FindObjectsOfType<UI::RatePopUp>().size());
    }

    Interface::RatingInterface* m_interface = nullptr;
    RatingsManager m_manager;
};

TEST_P(RatingsManagerTest, AsksOnlyWhenEveryRuleAllowsAndRecordsEveryAskTried) {
    const GateCase& testCase = GetParam();
    BucketRating::SetRatingShown(testCase.shownBefore);
    // The stored original version is what turns the row into an updated install. Its 99 plays rule
    // out too few plays as the reason for the refusal.
    if (testCase.updatedInstall) BucketUseStats::SetOriginalInstallVersion("0.9.0");
    BucketUseStats::SetTotalNumberOfPlays(testCase.plays);
    ZRGameSettings::Rating rating = CoreSettings().Rating();
    rating.SetEnabled(testCase.enabled);
    rating.SetNative(testCase.native);
    rating.SetShowAfterXGames(SHOW_AFTER);
    CoreSettings().SetRating(rating);
    if (testCase.templateSet)
        m_interface->SetPrefabRatingPopUp(
            engine::TemplateRegistry::Find(ZRUserInterface::WidgetTemplates::RATING_POPUP));
    // Both errors are static state of the review manager, so they are set for each row, including
    // to NoError; otherwise a failure from an earlier row could carry over.
    ReviewManager::SetRequestError(testCase.requestError);
    ReviewManager::SetLaunchError(testCase.launchError);

    // Everything the rules read is in place before this first ask. The frames after it give the
    // review flow time to finish its request and launch before the second ask.
    m_manager.TryShowRatingsPopUp();
    RunFrames(5);
    m_manager.TryShowRatingsPopUp();  // never asks twice
    RunFrames(5);

    EXPECT_EQ(PopUpsShown(), testCase.popUpShown ? 1 : 0);
    // A launch that fails still counts as one, while a failed request never reaches the launch and
    // leaves 0.
    EXPECT_EQ(ReviewManager::LaunchCount(), testCase.reviewLaunches);
    // AlreadyShown starts with the flag set, so it stays true without a new ask. The key check
    // below expects only recordedShown, because setting the flag in the arrangement does not save
    // the bucket.
    EXPECT_EQ(BucketRating::RatingShown(), testCase.recordedShown || testCase.shownBefore);
    // A recorded ask is saved at once.
    EXPECT_EQ(engine::PlayerPrefs::HasKey(BucketRating::BUCKET_KEY), testCase.recordedShown);
    EXPECT_TRUE(Logged(testCase.logged));
}

// TooFewPlays has 3 - 1 = 2 plays and logs "plays = 2 of 3". The missing template and both review
// errors still expect recordedShown, so a failed attempt uses up the one ask, whereas the four
// refusals at the top record nothing.
INSTANTIATE_TEST_SUITE_P(
    Rules, RatingsManagerTest,
    ::testing::Values(
        GateCase{.name = "AlreadyShown", .shownBefore = true, .logged = "RATING_SHOWN = True"},
        GateCase{.name = "Disabled", .enabled = false, .logged = "rating enabled = False"},
        GateCase{.name = "UpdatedInstall", .updatedInstall = true, .plays = 99, .logged = "updated install = True"},
        GateCase{.name = "TooFewPlays", .plays = SHOW_AFTER - 1, .logged = "plays = 2 of 3"},
        GateCase{.name = "StarPopUp", .popUpShown = true, .recordedShown = true, .logged = "native = False"},
        GateCase{.name = "TemplateMissing", .templateSet = false, .recordedShown = true, .logged = "has no pop-up template"},
        GateCase{.name = "ReviewFlow", .native = true, .reviewLaunches = 1, .recordedShown = true},
        GateCase{.name = "ReviewRequestFails",
                 .native = true,
                 .requestError = ReviewErrorCode::PlayStoreNotFound,
                 .recordedShown = true,
                 .logged = "Error at ShowAndroidReviewPopUp.requestFlowOperation() PlayStoreNotFound"},
        GateCase{.name = "ReviewLaunchFails",
                 .native = true,
                 .launchError = ReviewErrorCode::Unknown,
                 .reviewLaunches = 1,
                 .recordedShown = true,
                 .logged = "Error at ShowAndroidReviewPopUp.launchFlowOperation Unknown"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace ZRRating::Rating
