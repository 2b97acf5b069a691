// The city map's play mode on its scene: the opening zoom-out and the visit count, leaving
// during the zoom, the coins of the away earnings and their payment, and the money tutorial's
// repeat rule and its two endings (no coin, a coin collected through its button).

#include <string>

#include <gtest/gtest.h>

#include "game/events/GameplayEvents.h"
#include "game/facade/AdLocations.h"
#include "game/modes/citymap/DragCamera.h"
#include "game/modes/citymap/MapFTUE.h"
#include "game/modes/citymap/Money.h"
#include "game/modes/citymap/MoneyManager.h"
#include "game/modes/citymap/ZoneManager.h"
#include "game/save/BucketGameplay.h"
#include "game/screens/popups/PopUpFadeTransitionTemplates.h"
#include "game/screens/start/StartScreenVariant.h"
#include "game/screens/start/StartScreenVariantTemplate.h"
#include "platform/engine/ui/Inspector.h"
#include "sdk/base/Time/TimeUtils.h"
#include "tests/game/modes/citymap/CityMapFixture.h"

namespace {

using ZRCore::Utils::TimeUtils;

class CityMapMinigameTest : public zrtest::CityMapFixture {
protected:
    void SetUp() override {
        CityMapFixture::SetUp();
        // Subscribed before a test opens the map, so that no announcement is missed, and held in a
        // member so that it lasts beyond SetUp.
        m_transitions = GameplayEvents::CityTransitionFinished().Subscribe([this] { ++m_transitionsFinished; });
    }
    // Money left on the map at the last visit, which just ended.
    static void LeaveMoney(int money) {
        // Call this before OpenMap. The stored time is the present, so the map holds hardly more
        // than the money left. At level index 9 the cap of 80 fills in 60 s, which means that a
        // single whole second would add 1.
        BucketGameplay::SetLastTimeInCityMap(TimeUtils::GetEpochTimeSeconds());
        BucketGameplay::SetCityMapMoneyLeft(money);
    }
    [[nodiscard]] static engine::VirtualCamera* MapCamera(CityMapMinigame* map) {
        return map->GetComponentInChildren<engine::VirtualCamera>();
    }
    [[nodiscard]] static MapFTUE* Tutorial(CityMapMinigame* map) { return map->GetComponentInChildren<MapFTUE>(); }
    // The part is a path below MapFTUE, such as Fade/Hand, and must exist there. An active part
    // under an inactive parent counts as not shown.
    [[nodiscard]] static bool Shown(CityMapMinigame* map, const char* part) {
        return map->transform()->Find(std::string("MapFTUE/") + part)->gameObject()->activeInHierarchy();
    }

    int m_transitionsFinished = 0;
    ZRCore::Subscription m_transitions;
};

// The visit and the level index of the tutorial are stored as the map opens, before the zoom-out
// is over.
TEST_F(CityMapMinigameTest, TheMapZoomsOutThenAnnouncesItAndCountsTheVisit) {
    CityMapMinigame* map = OpenMap(3);
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(BucketGameplay::GetTimesVisitedCityMap(0), 1);
    EXPECT_EQ(BucketGameplay::GetMapFtueLastShown(-1), 3);
    EXPECT_TRUE(MapCamera(map)->lens().orthographic);
    EXPECT_LT(MapCamera(map)->lens().orthographicSize, 6.0f) << "the zoom-out starts close";
    // The checks at 0.9 s and 1.1 s enclose the end of the zoom-out, which takes about a second.
    RunFor(0.9f);
    EXPECT_EQ(m_transitionsFinished, 0);
    RunFor(0.2f);
    EXPECT_EQ(m_transitionsFinished, 1);
    EXPECT_EQ(MapCamera(map)->lens().orthographicSize, 11.0f);
    // Runs on well past the end to show that the event is sent once and not on each later frame.
    RunFor(2.0f);
    EXPECT_EQ(m_transitionsFinished, 1);
}

TEST_F(CityMapMinigameTest, LeavingDuringTheZoomStopsItForGood) {
    CityMapMinigame* map = OpenMap();
    ASSERT_NE(map, nullptr);
    RunFor(0.5f);
    // Sent halfway through the zoom-out; the two seconds that follow would be enough for it to
    // finish and announce itself.
    GameplayEvents::SendLeavingCityMapEvent();
    RunFor(2.0f);
    EXPECT_EQ(m_transitionsFinished, 0);
}

TEST_F(CityMapMinigameTest, TheMoneyIsSplitOverTheCoinsAndEachPaysAfterItsInterstitial) {
    LeaveMoney(7);  // four coins with no territory: 1 each, 3 never paid
    CityMapMinigame* map = OpenMap(9);
    ASSERT_NE(map, nullptr);
    // Gives the managers the frames they need to put the coins on the map.
    RunFrames(2);
    MoneyManager* money = map->GetMoneyManager();
    ASSERT_EQ(money->GetNumActiveElements(), 4);
    // Whole division: 7 over 4 coins is 1. One second more of earnings would make it 8 and the
    // split 2, so the test relies on the visit having just ended.
    EXPECT_EQ(money->Split(), 1);

    Money* coin = money->GetActiveElements()[0];
    coin->Collect();
    coin->Collect();  // a coin pays once
    // The pickup animation has to end before the interstitial is requested. The single request
    // also shows that the second Collect had no effect.
    RunFor(PICKUP_TIME + 0.1f);
    EXPECT_EQ(m_ads->requests, (std::vector<std::string>{std::string(AdLocations::INT_META_COLLECT)}));
    EXPECT_TRUE(m_bank.entries.empty()) << "paid only once the interstitial has finished";
    // Completes the interstitial, and only then does the payment reach the bank.
    m_ads->FinishAll();
    EXPECT_EQ(m_bank.entries, (std::vector<zrtest::RecordingBank::Entry>{{1, "city_map_screen", "collect"}}));

    // Leaving stores the money of the coins not yet paid: three coins of 1 each make 3. The
    // collected coin is still active at this point, so counting active coins would store 4.
    GameplayEvents::SendLeavingCityMapEvent();
    EXPECT_EQ(BucketGameplay::GetCityMapMoneyLeft(-1), 3) << "the paid coin, still on the map, is not left";
    // The collected coin goes back to the pool only after this delay.
    RunFor(MoneyManager::DELAY + 0.1f);
    EXPECT_EQ(money->GetNumActiveElements(), 3);
}

// The arguments are the switch, whether the tutorial has been seen, this visit, the visit it was
// last seen on and the number of visits between showings. With 2 as the last visit and 3 between,
// visits 3 and 4 are too early, and 5 - 2 = 3 is due. The rule is static and needs no scene.
TEST(MapFTUERuleTest, ShowsUntilSeenThenEveryFewVisits) {
    EXPECT_TRUE(MapFTUE::IsDue(true, false, 1, 0, 3));
    EXPECT_FALSE(MapFTUE::IsDue(false, false, 1, 0, 3)) << "switched off";
    for (const int visit : {3, 4}) EXPECT_FALSE(MapFTUE::IsDue(true, true, visit, 2, 3)) << visit;
    EXPECT_TRUE(MapFTUE::IsDue(true, true, 5, 2, 3));
}

TEST_F(CityMapMinigameTest, WithoutACoinTheTutorialEndsAtOnceAndTheCameraGoesToTheTerritory) {
    // The settings must be written before OpenMap, which launches the flow that reads them. No
    // money is stored here, so no coins appear, and level 4 has reached the unlock levels 1 and 4.
    MapSettings(R"({"metaMoneyFTUE": true, "metaMoneyRepeatFTUEEveryX": 3, "territoryUnlocksAtLevelX": [1, 4, 8]})");
    CityMapMinigame* map = OpenMap(4);
    ASSERT_NE(map, nullptr);
    RunFrames(2);
    EXPECT_TRUE(Tutorial(map)->IsRunning());
    EXPECT_TRUE(Shown(map, "InputBlocker"));
    // Past the zoom-out, after which the tutorial looks for a coin and finds none.
    RunFor(1.1f);
    EXPECT_FALSE(Tutorial(map)->IsRunning());
    EXPECT_FALSE(Shown(map, "InputBlocker"));
    EXPECT_TRUE(map->GetDragCamera()->IsLerping()) << "on its way to the unlockable territory";
    // Stays unset because no coin was collected, so the tutorial is due again on the next visit.
    EXPECT_FALSE(BucketGameplay::GetSeenMoneyFtue(false));
}

TEST_F(CityMapMinigameTest, TheTutorialShowsTheNearestCoinAndItsButtonCollectsIt) {
    MapSettings(R"({"metaMoneyFTUE": true, "metaMoneyRepeatFTUEEveryX": 3})");
    // Four coins share this, 10 each. Up to 43 the split stays 10, so a few units earned during
    // the launch change nothing.
    LeaveMoney(40);
    CityMapMinigame* map = OpenMap(9);
    ASSERT_NE(map, nullptr);
    RunFor(1.1f);
    EXPECT_FALSE(Shown(map, "Fade")) << "until the camera has reached the coin";
    // Long enough for the camera's glide to the coin, which starts once the zoom-out is over.
    RunFor(1.0f);
    ASSERT_TRUE(Shown(map, "Fade"));
    EXPECT_TRUE(Shown(map, "Fade/Hand"));
    EXPECT_FALSE(map->GetDragCamera()->UserMovementEnabled());

    ASSERT_TRUE(engine::ui::Inspector::Click("MapFTUE/Fade/CollectButton"));
    // The button takes the same way as a direct Collect: first the pickup, then the interstitial,
    // then the payment.
    RunFor(PICKUP_TIME + 0.1f);
    m_ads->FinishAll();
    EXPECT_EQ(m_bank.entries.size(), 1u);
    EXPECT_EQ(m_bank.entries.front().money, 10);
    EXPECT_FALSE(Shown(map, "InputBlocker"));
    EXPECT_TRUE(map->GetDragCamera()->UserMovementEnabled());
    EXPECT_TRUE(BucketGameplay::GetSeenMoneyFtue(false));
    // Holds the number of the visit, here the first. With a repeat every 3 visits the next showing
    // is on visit 4.
    EXPECT_EQ(BucketGameplay::GetLastSawMoneyFtue(-1), 1);
}

}  // namespace

namespace {

class CityMapLevelTest : public zrtest::CityMapFixture {};

// With the map opening by itself, its start screen's tap leads through the fade into the patrol.
TEST_F(CityMapLevelTest, TheMapsStartScreenLeadsIntoThePatrol) {
    // The fade between the screens waits on these states, so their short lengths keep the test
    // brief.
    m_assets.Write("Animators/PopUpFadeTransition.json", R"({"name": "Fade", "defaultState": "Idle", "states": [
        {"name": "Intro", "length": 0.25}, {"name": "Outro", "length": 0.25}, {"name": "Idle", "length": 0},
        {"name": "FadeIn", "length": 0.5}, {"name": "FadeOut", "length": 0.5}]})");
    PopUpFadeTransitionTemplates::Register();
    StartScreenVariantTemplate::Register();
    MapSettings(R"({"cityMetagameIntegration": true, "cityMetagameIntegrationAppearsEveryXLevel": 2,
                    "metaMoneyFTUE": true})");
    // Set before the start, unlike in OpenMap, since the flow itself has to choose the map at
    // launch. Level 2 fits the interval of 2 in the settings.
    Progress().OverrideLevel(2);
    StartFlow();
    ASSERT_TRUE(RunUntilRegistered(MinigameType::CITY_MAP));
    // Lets the zoom-out and the tutorial finish; without a coin the tutorial ends at once.
    RunFor(1.5f);
    m_ads->FinishAll();
    auto* variant = engine::Object::FindObjectOfType<StartScreenVariant>();
    ASSERT_NE(variant, nullptr);
    std::vector<MinigameType> started;
    // Subscribed while the map is already running, so the list holds only what starts after the
    // tap.
    const auto onStarted =
        GameplayEvents::MinigameStarted().Subscribe([&](MinigameType type) { started.push_back(type); });
    variant->TapToStart();
    // Five seconds in steps, because an interstitial may come up at any point on the way and would
    // hold the flow until it is finished.
    for (int step = 0; step < 10; ++step) {
        RunFor(0.5f);
        m_ads->FinishAll();
    }
    EXPECT_EQ(CurrentScreen(), "PatrolGameScreen(Clone)") << engine::ui::Inspector::Describe();
    EXPECT_TRUE(m_levels->IsRegistered(MinigameType::PATROL));
    EXPECT_FALSE(m_levels->IsRegistered(MinigameType::CITY_MAP));
    EXPECT_TRUE(m_game->GameStarted());
    EXPECT_EQ(started, std::vector<MinigameType>{MinigameType::PATROL}) << "the patrol starts once its scene is in";
}

}  // namespace
