/*
 * Plays a driver's answers to repeated pull-over requests from a table of presses. UseFallback
 * turns the requests needed and the unlocked tools into one flag that goes into the checks.
 * PressOnce makes the calls on a single PullOverRequests, whose request count carries over from
 * press to press and picks the branch. The recorded presses are compared as a whole list.
 */
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/patrol/PullOverRequests.h"

namespace {

// One press as the scanner handles it: the first only checks (early, then once behind the
// target), each later one shows its bubble and checks.
struct Press {
    bool early = false;
    std::optional<PAInstructionSeverity> bubble;
    bool agreed = false;
    bool operator==(const Press&) const = default;
};

Press PressOnce(PullOverRequests& requests, int needed, bool fallback) {
    Press press;
    if (requests.RequestCount() == PullOverRequests::REQUEST_ZERO) {
        press.early = requests.EarlyCheck(needed, fallback);
        press.agreed = requests.CheckRequest(needed, fallback);
        return press;
    }
    press.bubble = requests.BubbleForThisPress();
    // The bubble is read before the check. When there is none left, no check is made and the press
    // counts as not agreed, as in the fifth press of NeverObeysWithTheRam.
    if (press.bubble) press.agreed = requests.CheckRequest(needed, fallback);
    return press;
}

struct StepCase {
    const char* name;
    // Requests until the driver agrees: 0 agrees on the first press, and 5 is more than the three
    // bubbles can reach.
    int needed;
    bool paUnlocked;
    bool ramUnlocked;
    std::vector<Press> presses;
};

class PullOverStepsTest : public ::testing::TestWithParam<StepCase> {};

constexpr auto POLITE = PAInstructionSeverity::POLITE;
constexpr auto FIRM = PAInstructionSeverity::FIRM;
constexpr auto THREATENING = PAInstructionSeverity::THREATENING;

TEST_P(PullOverStepsTest, TheDriverAgreesAtTheStepItNeeds) {
    const StepCase& row = GetParam();
    PullOverRequests requests;
    const bool fallback = PullOverRequests::UseFallback(row.needed, row.paUnlocked, row.ramUnlocked);
    std::vector<Press> presses;
    for (std::size_t i = 0; i < row.presses.size(); ++i) presses.push_back(PressOnce(requests, row.needed, fallback));
    EXPECT_EQ(presses, row.presses);
}

// With 2 needed, the first press just checks, POLITE is request one and FIRM is request two, which
// agrees. A press after the agreement still shows its bubble but does not agree again. Needing 5
// without the ram, or 2 without the PA, takes the fallback and agrees at once.
INSTANTIATE_TEST_SUITE_P(
    Table, PullOverStepsTest,
    ::testing::Values(
        StepCase{"ObeysOnceBehind", 0, true, true, {{true, {}, true}, {false, POLITE, false}}},
        StepCase{"TwoRequests", 2, true, true, {{false, {}, false}, {false, POLITE, false}, {false, FIRM, true}}},
        StepCase{"ThreeRequests",
                 3,
                 true,
                 true,
                 {{false, {}, false}, {false, POLITE, false}, {false, FIRM, false}, {false, THREATENING, true}}},
        StepCase{"NeverObeysWithTheRam",
                 5,
                 true,
                 true,
                 {{false, {}, false},
                  {false, POLITE, false},
                  {false, FIRM, false},
                  {false, THREATENING, false},
                  {false, {}, false}}},
        StepCase{"ObeysAtOnceWithoutTheRam", 5, true, false, {{true, {}, true}, {false, POLITE, false}}},
        StepCase{"ObeysAtOnceWithoutThePA", 2, false, true, {{true, {}, true}}},
        StepCase{"NeedsNoToolAtZero", 0, false, false, {{true, {}, true}}}),
    [](const ::testing::TestParamInfo<StepCase>& info) { return std::string(info.param.name); });

TEST(PullOverRequestsTest, AResetStartsANewEncounter) {
    PullOverRequests requests;
    ASSERT_TRUE(requests.CheckRequest(0, false));
    ASSERT_TRUE(requests.PullOverComplete());
    // Clears both the count and the completed flag, so the object can serve the next car.
    requests.Reset();
    EXPECT_EQ(requests.RequestCount(), 0);
    EXPECT_FALSE(requests.PullOverComplete());
    EXPECT_TRUE(requests.EarlyCheck(0, false));
}

}  // namespace
