/*
 * Drives the shop screen through its buttons and checks the balance, the unlocked and worn items,
 * the button animations and the recorded analytics. SetUp wires save data, bank, progress and a
 * recording ad source into the umbrella and builds the catalogue; Open then sets the balance and
 * creates the screen, in that order, because the balance decides the opening tab. Helpers find
 * buttons and texts by the end of their path, so a test that opens the shop several times destroys
 * each screen before the next. Video rewards arrive only when a test calls FinishAll, while the
 * roulette advances with the frames.
 */
#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/boot/ProjectSaveDataInterface.h"
#include "game/cosmetics/ObjectCustomisationContent.h"
#include "game/cosmetics/ObjectCustomisationScreen.h"
#include "game/cosmetics/ObjectCustomisationTemplates.h"
#include "game/cosmetics/ObjectCustomisationUIItem.h"
#include "game/save/BucketGameplay.h"
#include "kit/ObjectCustomisation/ObjectCustomisationEvents.h"
#include "kit/ObjectCustomisation/ObjectCustomisationManager.h"
#include "kit/SaveData/BucketGameplaySubmodule.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/Template.h"
#include "platform/engine/Time.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Inspector.h"
#include "platform/engine/ui/RectTransform.h"
#include "sdk/core/UI/AnimatorHelper.h"
#include "sdk/core/SaveData/SaveDataManager.h"
#include "sdk/core/Stats/UseStatsManager.h"
#include "sdk/core/Umbrella.h"
#include "sdk/core/Umbrella/AdsAccess.h"
#include "sdk/economy/Bank/LocalBank.h"
#include "sdk/economy/Progress/ProgressManager.h"
#include "tests/support/AnalyticsEventLog.h"
#include "tests/support/EngineTest.h"
#include "tests/support/PublishedVornaGameSettings.h"
#include "tests/support/TempFolder.h"

namespace {

using ::testing::ElementsAre;
using ZRGameplay::ObjectCustomisationManager;
using ZRGameplay::ObjectCustomisationScreen;
using VideoResult = ZRAds::Ads::AdsManager::VideoResult;

// Keeps each reward-ad request until the test ends it.
class RecordingRewardAds : public ZRCore::Umbrella::AdsAccess {
public:
    // The base is given a null pointer, so HasAdsManager is overridden to report that ads are
    // there all the same.
    RecordingRewardAds() : AdsAccess(nullptr) {}
    [[nodiscard]] bool HasAdsManager() const override { return true; }
    void ShowRewardAd(const std::string& location, std::function<void(VideoResult)> finished) override {
        locations.push_back(location);
        m_pending.push_back(std::move(finished));
    }
    void FinishAll(VideoResult result) {
        // The list is emptied before the callbacks run. A callback that asks for another ad adds
        // to the fresh list and does not disturb this loop, and no request is ended twice.
        for (auto& finished : std::exchange(m_pending, {})) finished(result);
    }
    std::vector<std::string> locations;

private:
    std::vector<std::function<void(VideoResult)>> m_pending;
};

// The shipped catalogue (paint: white default, blue 300, black 800, chrome by video, gold at
// random; lights, several worn: roof default, grille 500, spot by video ...) in the game scene's
// objects, and the shop screen on a canvas.
class ObjectCustomisationScreenTest : public zrtest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Application::SetInternetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
        // Each test gets its own preferences file in its own temporary folder, so unlocks from one
        // test do not reach the next.
        engine::PlayerPrefs::Open(m_folder.Path() / "prefs.db");
        m_saveData.Initialise(engine::GameObject::Create("SaveData")->AddComponent<ProjectSaveDataInterface>(), {},
                              nullptr);
        m_useStats = std::make_unique<ZRCore::Stats::UseStatsManager>([] { return std::optional<std::string>(); });
        ZRCore::Umbrella::InitialiseCoreUmbrella(nullptr, &m_saveData, nullptr, m_useStats.get(), nullptr, nullptr,
                                                 nullptr, nullptr, nullptr, nullptr, nullptr);
        m_progress.emplace();
        ZRCore::Umbrella::InitialiseGameCoreUmbrella(&*m_progress, &m_bank);
        auto ads = std::make_unique<RecordingRewardAds>();
        // Taken before the move below hands ownership to the umbrella; the tests use this pointer
        // to read the locations and end the ads.
        m_ads = ads.get();
        ZRCore::Umbrella::InitialiseAdsUmbrella(std::move(ads));
        ObjectCustomisationContent::Register();
        ObjectCustomisationContent::Build();
        m_canvas = engine::GameObject::Create("Canvas");
        m_canvas->AddComponent<engine::ui::RectTransform>();
        m_canvas->AddComponent<engine::ui::Canvas>();
        RunFrames(1);
    }
    void TearDown() override {
        // The umbrella was given pointers to members of this fixture, which are destroyed after
        // TearDown, so it has to let go of them first.
        ZRCore::Umbrella::Withdraw();
        EngineTest::TearDown();
        // Closed here because m_folder, which holds the file, is destroyed with the fixture after
        // TearDown.
        engine::PlayerPrefs::Close();
    }

    // Creates a shop with the given balance and runs two frames, so that its tab and buttons are
    // in place on return. The caller destroys the screen if it opens another.
    ObjectCustomisationScreen& Open(std::int64_t balance) {
        m_bank.OverrideMoney(balance, "");
        auto* screen = engine::Object::Instantiate<ObjectCustomisationScreen>(
            engine::TemplateRegistry::Find(ObjectCustomisationTemplates::SCREEN), m_canvas->transform());
        screen->SetOnComplete([this] { ++m_completed; });
        RunFrames(2);
        return *screen;
    }
    // Each item button's animator state, by client id.
    [[nodiscard]] static std::map<std::string, std::string> States(const ObjectCustomisationScreen& screen) {
        // Covers the buttons of the open tab only, so comparing the whole map also proves that no
        // item is missing or extra.
        std::map<std::string, std::string> states;
        for (const auto* button : screen.SpawnedButtons())
            states[button->CustomisationItemData()->clientID] = button->Animator()->GetCurrentStateName(0);
        return states;
    }
    // A missing button also gives false. Where a test expects false and the button might be
    // absent, Listed has to be checked first.
    [[nodiscard]] static bool Interactable(std::string_view suffix) {
        for (const auto& button : engine::ui::Inspector::Buttons())
            if (button.path.ends_with(suffix)) return button.interactable;
        return false;
    }
    // Clicks the first button whose path ends with the suffix; false when there is none. Callers
    // assert the result, so a wrong path fails at once and not in a later check.
    static bool Click(std::string_view suffix) {
        for (const auto& button : engine::ui::Inspector::Buttons())
            if (button.path.ends_with(suffix)) return engine::ui::Inspector::Click(button.path);
        return false;
    }
    [[nodiscard]] static bool Listed(std::string_view suffix) {
        return std::ranges::any_of(engine::ui::Inspector::Buttons(),
                                   [suffix](const auto& button) { return button.path.ends_with(suffix); });
    }
    // Empty when no visible text matches, so a hidden label cannot pass for a price.
    [[nodiscard]] static std::string VisibleText(std::string_view suffix) {
        for (const auto& text : engine::ui::Inspector::VisibleTexts())
            if (text.path.ends_with(suffix)) return text.text;
        return {};
    }
    [[nodiscard]] static std::string RandomButtonState(const ObjectCustomisationScreen& screen) {
        return screen.transform()->Find("RandomButton")->GetComponent<AnimatorHelper>()->GetCurrentStateName(0);
    }
    [[nodiscard]] static bool InputBlocked(const ObjectCustomisationScreen& screen) {
        // Reads the blocker's own active flag; the helper expects a child of that name directly
        // under the screen.
        return screen.transform()->Find("InputBlocker")->gameObject()->activeSelf();
    }
    [[nodiscard]] static ObjectCustomisationManager& Manager() { return *ObjectCustomisationManager::Instance(); }

    zrtest::TempFolder m_folder;
    ZRCore::SaveData::SaveDataManager m_saveData;
    std::unique_ptr<ZRCore::Stats::UseStatsManager> m_useStats;
    std::optional<ZRGameCore::Progress::ProgressManager> m_progress;
    ZRGameCore::Bank::LocalBank m_bank;
    zrtest::AnalyticsEventLog m_analytics;
    RecordingRewardAds* m_ads = nullptr;
    engine::GameObject* m_canvas = nullptr;
    int m_completed = 0;
};

TEST_F(ObjectCustomisationScreenTest, OpensOnTheTabOfTheMostExpensiveAffordableItemWithATabPerCategory) {
    Open(650);  // the wheels' sport set at 600 is the dearest within reach
    for (const char* tab : {"/Tabs/paint", "/Tabs/lights", "/Tabs/wheels"}) EXPECT_TRUE(Interactable(tab)) << tab;
    EXPECT_THAT(m_analytics.Named("shop_opened").size(), 1U);
    // The last event is the one that counts, being the tab the shop has settled on.
    EXPECT_EQ(zrtest::AnalyticsEventLog::Text(m_analytics.Named("tab_opened").back(), "generic_string_0"), "wheels");
}

TEST_F(ObjectCustomisationScreenTest, EachItemStateHasItsAnimationAndPressability) {
    // At 800 the black paint is also beyond the balance of 350, so the state expected below shows
    // that being unavailable takes precedence over being unaffordable.
    Manager().SetItemAsAvailable(Manager().FindItem("paint_black").get(), false);
    const ObjectCustomisationScreen& screen = Open(350);  // blue, at 300, is the dearest within reach
    EXPECT_THAT(States(screen), (std::map<std::string, std::string>{{"paint_white", "Equipped"},
                                                                    {"paint_blue", "HighlightedAvailable"},
                                                                    {"paint_black", "Unavailable"},
                                                                    {"paint_chrome", "RVLocked"},
                                                                    {"paint_gold", "HighlightedAvailable"}}));
    EXPECT_TRUE(Interactable("/Items/paint_blue"));
    EXPECT_FALSE(Interactable("/Items/paint_black"));
    EXPECT_FALSE(Interactable("/Items/paint_gold"));  // only the random unlock gives it

    ASSERT_TRUE(Click("/Tabs/lights"));
    RunFrames(1);
    EXPECT_THAT(States(screen), (std::map<std::string, std::string>{{"lights_roof", "Equipped"},
                                                                    {"lights_grille", "CantAfford"},
                                                                    {"lights_spot", "RVLocked"},
                                                                    {"lights_strobe", "HighlightedAvailable"},
                                                                    {"lights_neon", "HighlightedAvailable"}}));
    // Several lights may be worn, so an unaffordable one stays pressable.
    EXPECT_TRUE(Interactable("/Items/lights_grille"));
}

TEST_F(ObjectCustomisationScreenTest, ClickingAnAffordableItemBuysAndWearsIt) {
    const ObjectCustomisationScreen& screen = Open(350);
    ASSERT_TRUE(Click("/Items/paint_blue"));
    RunFrames(1);
    // 350 less the blue paint's 300.
    EXPECT_EQ(m_bank.FetchCurrentMoney(""), 50);
    EXPECT_TRUE(Manager().HasUnlocked("paint_blue"));
    // The blue paint replaces the white one and joins at the end of the list, behind the default
    // lights and wheels.
    EXPECT_THAT(Manager().GetEquippedItemsClientIDs(), ElementsAre("lights_roof", "wheels_steel", "paint_blue"));
    EXPECT_EQ(States(screen).at("paint_blue"), "Equipped");
    // White is no longer worn but still owned, so it offers to be put on again.
    EXPECT_EQ(States(screen).at("paint_white"), "Equip");
    EXPECT_EQ(m_analytics.Named("shop_cosmetic").size(), 1U);
}

TEST_F(ObjectCustomisationScreenTest, AnUnaffordablePressLeavesBalanceAndInventoryUnchanged) {
    Open(350);
    ASSERT_TRUE(Click("/Tabs/lights"));
    RunFrames(1);
    // The click itself succeeds, as the grille is pressable at 350 although it costs 500; refusing
    // the purchase is left to what the press sets off.
    ASSERT_TRUE(Click("/Items/lights_grille"));
    RunFrames(1);
    EXPECT_EQ(m_bank.FetchCurrentMoney(""), 350);
    EXPECT_FALSE(Manager().HasUnlocked("lights_grille"));
    EXPECT_THAT(Manager().GetEquippedItemsClientIDs(), ElementsAre("paint_white", "lights_roof", "wheels_steel"));
    EXPECT_TRUE(m_analytics.Named("shop_cosmetic").empty());
}

TEST_F(ObjectCustomisationScreenTest, AWatchedVideoUnlocksItsItemUnlessTheShopHasClosed) {
    // With nothing to spend, the shop opens on the paint and an unlock can only come from the
    // video.
    ObjectCustomisationScreen& screen = Open(0);
    ASSERT_TRUE(Click("/Items/paint_chrome"));
    EXPECT_THAT(m_ads->locations, ElementsAre("reward_cosmetic"));
    // A skipped video ends the request without a reward, and the item can be requested again.
    m_ads->FinishAll(VideoResult::Skipped);
    EXPECT_FALSE(Manager().HasUnlocked("paint_chrome"));

    RunFrames(60);  // the press's input block has lifted
    ASSERT_TRUE(Click("/Items/paint_chrome"));
    m_ads->FinishAll(VideoResult::Finished);
    EXPECT_TRUE(Manager().HasUnlocked("paint_chrome"));

    ASSERT_TRUE(Click("/Tabs/lights"));
    // The second press on the chrome paint blocked input again, so this waits as before.
    RunFrames(60);
    ASSERT_TRUE(Click("/Items/lights_spot"));
    // The ad request is still pending here. Its callback then runs after the screen has gone, and
    // must neither use the screen nor give the item.
    engine::Object::Destroy(screen.gameObject());
    RunFrames(1);
    m_ads->FinishAll(VideoResult::Finished);
    EXPECT_FALSE(Manager().HasUnlocked("lights_spot"));
}

TEST_F(ObjectCustomisationScreenTest, BackReportsTheShopHiddenAndHandsOverToTheOpener) {
    m_progress->OverrideLevel(12);
    std::vector<bool> shown;
    // Kept in a local until the test ends. Declared after the vector, it is destroyed first, while
    // the vector its callback writes to still exists.
    const auto subscription = ZRGameplay::ObjectCustomisationEvents::ObjectCustomisationScreenShown().Subscribe(
        [&](bool value) { shown.push_back(value); });
    Open(0);
    // Opening the shop stores the current level, set to 12 above.
    EXPECT_EQ(BucketGameplay::GetLastLevelUpgradesWasOpen(0), 12);
    ASSERT_TRUE(Click("/BackButton"));
    EXPECT_THAT(shown, ElementsAre(true, false));
    EXPECT_EQ(m_completed, 1);
    // The closing sent a second shown event, with false, but that one is not recorded as an
    // opening.
    EXPECT_EQ(m_analytics.Named("shop_opened").size(), 1U);
}

TEST_F(ObjectCustomisationScreenTest, TheRouletteGivesTheItemForItsPriceOnlyWhenThePaymentGoesThrough) {
    struct Case {
        const char* name;
        bool spentMeanwhile;
    };
    // Spent first: the paid case unlocks the one random paint item for good.
    for (const Case& c : {Case{"spent meanwhile", true}, Case{"paid", false}}) {
        SCOPED_TRACE(c.name);
        ObjectCustomisationScreen& screen = Open(400);  // the paint's first random unlock costs 400
        // Called directly, so whether the random button is shown or pressable plays no part in
        // this test.
        screen.UnlockRandomPressed();
        // 400 was enough when the roulette started, but 399 is one short when it comes to pay.
        if (c.spentMeanwhile) m_bank.OverrideMoney(399, "");
        // Simulated time, long enough for the roulette and the winner's pick to finish.
        RunFor(6.0f);
        EXPECT_EQ(Manager().HasUnlocked("paint_gold"), !c.spentMeanwhile);
        EXPECT_EQ(m_bank.FetchCurrentMoney(""), c.spentMeanwhile ? 399 : 0);
        // The index moves on only with a paid unlock, so a failed payment leaves the next price
        // where it was.
        EXPECT_EQ(BucketGameplaySubmodule::GetObjectCustomisationRandomUnlockIndex("paint", 0), c.spentMeanwhile ? 0 : 1);
        const auto events = m_analytics.Named("shop_cosmetic");
        // The log keeps growing over both cases; the first adds nothing, so the paid one finds
        // exactly one event. A failed assertion stops the test before front() is called on an
        // empty list.
        ASSERT_EQ(events.size(), c.spentMeanwhile ? 0U : 1U);
        engine::Object::Destroy(screen.gameObject());
        RunFrames(1);
        if (c.spentMeanwhile) continue;
        EXPECT_EQ(zrtest::AnalyticsEventLog::Int(events.front(), "generic_int_0"), 400);
        EXPECT_EQ(*events.front().Find("generic_bool_1")->As<bool>(), true);
    }
}

// The shipped backend settings offer random unlocks. At 400 and 399 the shop opens on the paint,
// whose first random unlock costs 400.
TEST_F(ObjectCustomisationScreenTest, TheRandomButtonShowsTheNextPriceAndIsPressableOnlyWhenAffordable) {
    const zrtest::PublishedVornaGameSettings settings;
    struct Case {
        std::int64_t balance;
        bool affordable;
        std::string_view state;
    };
    // The two balances sit on either side of the limit: exactly the price is enough, one less is
    // not.
    for (const Case& c : {Case{399, false, ObjectCustomisationScreen::ANIM_RANDOM_DEACTIVATED},
                          Case{400, true, ObjectCustomisationScreen::ANIM_RANDOM_IDLE}}) {
        SCOPED_TRACE(c.balance);
        ObjectCustomisationScreen& screen = Open(c.balance);
        // Checked first because Interactable is also false for a button that is not there, which
        // would let the 399 case pass without one.
        ASSERT_TRUE(Listed("/RandomButton"));
        EXPECT_EQ(Interactable("/RandomButton"), c.affordable);
        EXPECT_EQ(VisibleText("/RandomButton/Price"), "400");
        EXPECT_EQ(RandomButtonState(screen), c.state);
        // Otherwise the next round would have two buttons with the same path ending, and the
        // helpers take the first they meet.
        engine::Object::Destroy(screen.gameObject());
        RunFrames(1);
    }
}

// At 650 the shop opens on the wheels: two random items, the first random unlock at 500. Three
// passes over both items, each step 0.06 s times the pass, take 0.72 s; then the winner plays its
// 0.5 s pick, at whose end it is given. Input stays blocked throughout.
TEST_F(ObjectCustomisationScreenTest, TheRouletteSlowsOnEachPassAndGivesTheWinnerAtTheEndOfItsPick) {
    const zrtest::PublishedVornaGameSettings settings;
    ObjectCustomisationScreen& screen = Open(650);
    const auto picked = [&screen] {
        return std::ranges::count_if(screen.SpawnedButtons(), [](const auto* button) {
            return button->Animator()->GetCurrentStateName(0) == ZRGameplay::ObjectCustomisationUIItem::ANIM_RANDOM_PICKED;
        });
    };
    // Adds two booleans, giving the number of random wheels owned: 0 before the pick ends, 1
    // after.
    const auto given = [] { return Manager().HasUnlocked("wheels_offroad") + Manager().HasUnlocked("wheels_rims"); };
    ASSERT_TRUE(Click("/RandomButton"));
    EXPECT_TRUE(InputBlocked(screen));

    const float clicked = engine::Time::time();
    // Negative means not seen yet. If the roulette never picks, the value stays at -1 and fails
    // the lower bound below.
    float pickedAt = -1.0f;
    float givenAt = -1.0f;
    // The frame limit ends the loop even if no item is ever given.
    for (int frame = 0; frame < 600 && givenAt < 0.0f; ++frame) {
        RunFrames(1);
        const float elapsed = engine::Time::time() - clicked;
        if (pickedAt < 0.0f && picked() == 1) {
            pickedAt = elapsed;
            // Seen in the first frame of the pick, so the item must not have been handed over
            // before its animation has played.
            EXPECT_EQ(given(), 0);
            EXPECT_TRUE(InputBlocked(screen));
        }
        if (given() == 1) givenAt = elapsed;
    }
    // Without the slowing, the passes would end at 0.36 s.
    EXPECT_GE(pickedAt, 0.72f) << "picked at " << pickedAt << " s, given at " << givenAt << " s";
    // Two items at 0.06, 0.12 and 0.18 s a step make 0.12 + 0.24 + 0.36 = 0.72 s; the rest is room
    // for steps that end between frames.
    EXPECT_LT(pickedAt, 0.85f) << "picked at " << pickedAt << " s";
    EXPECT_NEAR(givenAt - pickedAt, 0.5f, 0.05f) << "picked at " << pickedAt << " s, given at " << givenAt << " s";
    // 650 less the 500 of the first random unlock, taken once.
    EXPECT_EQ(m_bank.FetchCurrentMoney(""), 150);
    EXPECT_FALSE(InputBlocked(screen));
    // One random item is left, at the next price, which 150 does not afford.
    EXPECT_EQ(VisibleText("/RandomButton/Price"), "1000");
    EXPECT_FALSE(Interactable("/RandomButton"));
}

// A forced tab (the prize box sets it) wins over the most expensive affordable item, and stays for
// later openings until the manager's tab is set again.
TEST_F(ObjectCustomisationScreenTest, AForcedTabOpensTheShopOnItUntilTheTabIsSetAgain) {
    Manager().SetTabToUse(Manager().FindCategory("lights"), true);
    // The second opening shows that using the forced tab does not use it up.
    for (int opening = 0; opening < 2; ++opening) {
        ObjectCustomisationScreen& screen = Open(650);  // the wheels would be opened on otherwise
        EXPECT_EQ(zrtest::AnalyticsEventLog::Text(m_analytics.Named("tab_opened").back(), "generic_string_0"),
                  "lights");
        // States holds only the open tab's items, so finding the roof proves that the lights'
        // buttons were really created, not just the event sent.
        EXPECT_EQ(States(screen).count("lights_roof"), 1U) << opening;
        engine::Object::Destroy(screen.gameObject());
        RunFrames(1);
    }
    // No category and no forcing: the choice goes back to the dearest affordable item, the sport
    // wheels at 600.
    Manager().SetTabToUse(nullptr, false);
    const ObjectCustomisationScreen& screen = Open(650);
    EXPECT_EQ(States(screen).count("wheels_sport"), 1U);
}

}  // namespace
