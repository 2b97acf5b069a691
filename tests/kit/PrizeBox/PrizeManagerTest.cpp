/*
 * Checks which levels hand out a key, how a collected key is saved, which nine money prizes and
 * which cosmetic come next, and when the prize pop-up opens. Tests write the settings and the
 * saved bucket values they depend on, then ask the manager, whose answers follow from that state.
 * Tables of cases drive the key and window rules, while single tests walk through the flows. A
 * flow takes a callback for the game's next step, and counters show when that callback runs.
 */
#include <limits>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "kit/PrizeBox/BucketPrizeBox.h"
#include "kit/PrizeBox/PopUpPrizeBox.h"
#include "kit/PrizeBox/PrizeManager.h"
#include "platform/engine/Input.h"
#include "tests/kit/PrizeBox/PrizeBoxFixture.h"

namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ZRGameplay::PopUpPrizeBox;

class PrizeManagerTest : public zrtest::PrizeBoxFixture {};

struct KeyCase {
    const char* name;
    int giveKeyEveryX;
    std::vector<int> keyLevels;  // of the levels 0 to 9
};

class PrizeKeyLevelTest : public PrizeManagerTest, public testing::WithParamInterface<KeyCase> {};

// Level 0 gives no key although it is a multiple of every interval, the sign of the interval makes
// no difference, and an interval of 0 means no keys at all. With 3 or -3, levels 3, 6 and 9
// qualify.
TEST_P(PrizeKeyLevelTest, LevelsNumberedByAWholeMultipleOfTheIntervalGiveAKey) {
    Settings().giveKeyEveryX = GetParam().giveKeyEveryX;
    std::vector<int> keyLevels;
    for (int level = 0; level < 10; ++level)
        if (Manager::WillLevelGiveKey(level)) keyLevels.push_back(level);
    EXPECT_EQ(keyLevels, GetParam().keyLevels);
}

INSTANTIATE_TEST_SUITE_P(Intervals, PrizeKeyLevelTest,
                         testing::Values(KeyCase{"EveryThird", 3, {3, 6, 9}}, KeyCase{"NegativeThird", -3, {3, 6, 9}},
                                         KeyCase{"Every", 1, {1, 2, 3, 4, 5, 6, 7, 8, 9}},
                                         KeyCase{"NegativeOne", -1, {1, 2, 3, 4, 5, 6, 7, 8, 9}},
                                         KeyCase{"Never", 0, {}}),
                         [](const testing::TestParamInfo<KeyCase>& info) { return std::string(info.param.name); });

// Five keys would be enough for the pop-up, so the refusal comes from the switch alone. The
// callback must still run once, within the call, or the game would stop here.
TEST_F(PrizeManagerTest, ASwitchedOffPrizeBoxGivesNoKeyAndGoesStraightOn) {
    Settings().enabled = false;
    BucketPrizeBox::SetPrizeBoxKeys(5);
    EXPECT_FALSE(Manager::WillLevelGiveKey(3));
    EXPECT_FALSE(Manager::TryGiveKey(3));
    int continued = 0;
    EXPECT_FALSE(Prizes().TryDoUnlockFlow([&] { ++continued; }));
    EXPECT_EQ(continued, 1);
    EXPECT_FALSE(PopUpPrizeBox::IsShowing());
}

// The lowest int divided by -1 does not fit in an int, and C++ leaves the remainder of that pair
// undefined, so the answer has to be found without that division.
TEST_F(PrizeManagerTest, TheLowestLevelNumberIsAskedSafely) {
    Settings().giveKeyEveryX = -1;
    EXPECT_TRUE(Manager::WillLevelGiveKey(std::numeric_limits<int>::min()));
}

// Collecting only marks the key; completing the widget saves it and clears the mark. That is why a
// completion without a key, or a second one, leaves the count alone. TryGiveKey saves at once,
// taking the count from 1 to 2.
TEST_F(PrizeManagerTest, ACollectedKeyIsSavedOnceByTheLevelCompleteWidget) {
    Prizes().KeyWidgetComplete();
    EXPECT_EQ(Manager::GetKeyCount(), 0);

    Prizes().KeyCollected();
    EXPECT_TRUE(Prizes().IsKeyCollected());
    EXPECT_EQ(Manager::GetKeyCount(), 0);  // nothing is saved while the key flies
    Prizes().KeyWidgetComplete();
    Prizes().KeyWidgetComplete();
    EXPECT_EQ(Manager::GetKeyCount(), 1);
    EXPECT_FALSE(Prizes().IsKeyCollected());

    EXPECT_TRUE(Manager::TryGiveKey(4));
    EXPECT_EQ(BucketPrizeBox::GetPrizeBoxKeys(0), 2);
}

struct WindowCase {
    const char* name;
    std::vector<int> prizeOrder;
    // How many entries at the end of the order cycle once it is used up; 0 repeats the last entry.
    int repeatLastXPrizeOrder;
    // Multiplied by the level and added to an entry, as in 10 + 1.0 * 4 = 14.
    float prizeOrderScalar;
    int level;
    int currentIndex;
    std::vector<int> window;
};

class PrizeWindowTest : public PrizeManagerTest, public testing::WithParamInterface<WindowCase> {};

TEST_P(PrizeWindowTest, TheWindowTakesNineEntriesOfTheOrderScaledByTheLevel) {
    const WindowCase& c = GetParam();
    Settings().prizeOrder = c.prizeOrder;
    Settings().repeatLastXPrizeOrder = c.repeatLastXPrizeOrder;
    Settings().prizeOrderScalar = c.prizeOrderScalar;
    m_progress->OverrideLevel(c.level);
    BucketPrizeBox::SetPrizeBoxCurrentIndex(c.currentIndex);
    EXPECT_THAT(Manager::GetNextUnlocks(), ElementsAreArray(c.window));
}

// A place before the first entry counts as the first. With {1, 2} and a repeat of 5, places 2 to 4
// fall back by 5 to -3, -2 and -1 and give 1, place 5 becomes 0 and gives 1, and place 6 becomes 1
// and gives 2. Halves go to the even number: 0.5 * 5 = 2.5 adds 2, and 0.5 * 7 = 3.5 adds 4.
INSTANTIATE_TEST_SUITE_P(
    Orders, PrizeWindowTest,
    testing::Values(
        WindowCase{"LastTwoRepeat", {1, 2, 3, 4, 5}, 2, 0.0f, 0, 0, {1, 2, 3, 4, 5, 4, 5, 4, 5}},
        WindowCase{"NoRepeatTakesTheLastEntry", {1, 2, 3}, 0, 0.0f, 0, 0, {1, 2, 3, 3, 3, 3, 3, 3, 3}},
        WindowCase{"RepeatLongerThanTheOrderTakesTheFirst", {1, 2}, 5, 0.0f, 0, 0, {1, 2, 1, 1, 1, 1, 2, 1, 1}},
        WindowCase{"AwardedCosmeticsShiftTheWindow", {1, 2, 3, 4, 5}, 2, 0.0f, 0, 2, {3, 4, 5, 4, 5, 4, 5, 4, 5}},
        WindowCase{"ScalarOneAddsTheLevel", {10, 20}, 1, 1.0f, 4, 0, {14, 24, 24, 24, 24, 24, 24, 24, 24}},
        WindowCase{"HalvesRoundDownToEven", {10}, 1, 0.5f, 5, 0, {12, 12, 12, 12, 12, 12, 12, 12, 12}},
        WindowCase{"HalvesRoundUpToEven", {10}, 1, 0.5f, 7, 0, {14, 14, 14, 14, 14, 14, 14, 14, 14}},
        WindowCase{"AnEditedNegativeIndexStartsAtTheFirst", {1, 2, 3}, 0, 0.0f, 0, -2, {1, 1, 1, 2, 3, 3, 3, 3, 3}}),
    [](const testing::TestParamInfo<WindowCase>& info) { return std::string(info.param.name); });

// A scalar of 3 at level 8 would add 24, so the nine zeros show that nothing is scaled when there
// is no entry.
TEST_F(PrizeManagerTest, AnEmptyPrizeOrderOffersNoMoneyAndSaysSo) {
    Settings().prizeOrder.clear();
    Settings().prizeOrderScalar = 3.0f;
    m_progress->OverrideLevel(8);
    EXPECT_THAT(Manager::GetNextUnlocks(), ElementsAreArray(std::vector<int>(9, 0)));
    EXPECT_TRUE(Logged("The prize order is empty"));
}

TEST_F(PrizeManagerTest, CosmeticPrizesFollowTheUnlockOrderUntilItIsUsedUp) {
    Settings().cosmeticUnlockOrder = {"gold", "neon"};
    m_controller.AddItem("gold");
    m_controller.AddItem("neon");
    EXPECT_EQ(Prizes().GetNextUnlock(), nullptr);  // no controller yet
    EXPECT_TRUE(Prizes().AllPrizeItemsUnlocked());

    Prizes().Config(&m_controller);
    EXPECT_THAT(m_controller.locked, ElementsAre("gold", "neon"));
    ASSERT_NE(Prizes().GetNextUnlock(), nullptr);
    EXPECT_EQ(Prizes().GetNextUnlock()->clientID, "gold");

    // UnlockItem does not move the saved index, so both calls get gold. The controller is handed
    // it twice, while the saved list keeps one entry.
    Prizes().UnlockItem(*Prizes().GetNextUnlock());
    Prizes().UnlockItem(*Prizes().GetNextUnlock());
    EXPECT_THAT(BucketPrizeBox::GetUnlockedItems({}), ElementsAre("gold"));  // one entry per item
    EXPECT_THAT(m_controller.handedOver, ElementsAre("gold", "gold"));
    EXPECT_TRUE(Manager::HasUnlockedItem("gold"));
    EXPECT_FALSE(Manager::HasUnlockedItem("neon"));

    BucketPrizeBox::SetPrizeBoxCurrentIndex(1);
    EXPECT_EQ(Prizes().GetNextUnlock()->clientID, "neon");
    // An index equal to the length of the order, or a negative one, yields no cosmetic, whereas
    // the money window reads places below zero as its first entry.
    BucketPrizeBox::SetPrizeBoxCurrentIndex(2);
    EXPECT_EQ(Prizes().GetNextUnlock(), nullptr);
    BucketPrizeBox::SetPrizeBoxCurrentIndex(-1);
    EXPECT_EQ(Prizes().GetNextUnlock(), nullptr);
}

TEST_F(PrizeManagerTest, ASwitchedOffPrizeBoxLocksNoCosmetics) {
    Settings().enabled = false;
    Settings().cosmeticUnlockOrder = {"gold"};
    Prizes().Config(&m_controller);
    EXPECT_TRUE(m_controller.locked.empty());
}

TEST_F(PrizeManagerTest, ThreeKeysOpenThePopUpWhichRunsTheNextStepWhenItCloses) {
    int continued = 0;
    BucketPrizeBox::SetPrizeBoxKeys(2);
    EXPECT_FALSE(Prizes().TryDoUnlockFlow([&] { ++continued; }));
    EXPECT_EQ(continued, 1);

    BucketPrizeBox::SetPrizeBoxKeys(3);
    EXPECT_TRUE(Prizes().TryDoUnlockFlow([&] { ++continued; }));
    EXPECT_TRUE(PopUpPrizeBox::IsShowing());
    EXPECT_EQ(continued, 1);

    // A call made while the pop-up is showing returns false and drops its callback; running it
    // would move the game on behind the open pop-up.
    int second = 0;
    EXPECT_FALSE(Prizes().TryDoUnlockFlow([&] { ++second; }));
    EXPECT_EQ(second, 0);

    auto* popUp = engine::Object::FindObjectOfType<PopUpPrizeBox>();
    ASSERT_NE(popUp, nullptr);
    popUp->OnClosePrizePopUpPressed();
    RunFrames(30);
    EXPECT_FALSE(PopUpPrizeBox::IsShowing());
    EXPECT_EQ(continued, 2);
    EXPECT_EQ(second, 0);
}

// The keys suffice but there is no canvas to show the pop-up on. The flow has to run the callback
// itself, since no later close will do it.
TEST_F(PrizeManagerTest, APopUpThatCannotOpenLetsTheFlowGoOn) {
    BucketPrizeBox::SetPrizeBoxKeys(3);
    ZRCore::Umbrella::Core()->SetGameplayCanvas(nullptr);
    int continued = 0;
    EXPECT_FALSE(Prizes().TryDoUnlockFlow([&] { ++continued; }));
    EXPECT_EQ(continued, 1);
    EXPECT_TRUE(Logged("could not open"));
}

TEST_F(PrizeManagerTest, TheDebugKeyOpensThePopUpInADebugBuild) {
    BucketPrizeBox::SetPrizeBoxKeys(3);
    Prizes().Touch();
    engine::Input::PressKey(engine::KeyCode::A);
    RunFrames(1);
    engine::Input::ReleaseKey(engine::KeyCode::A);
#ifdef NDEBUG
    EXPECT_FALSE(PopUpPrizeBox::IsShowing());
#else
    EXPECT_TRUE(PopUpPrizeBox::IsShowing());
#endif
}

}  // namespace
