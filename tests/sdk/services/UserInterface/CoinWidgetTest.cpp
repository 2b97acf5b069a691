// The coin counter following the bank's money events: its counting steps, one step per
// m_valueDelay, the tally sound started at the first step and stopped after the last or when the
// counter is disabled, the localised format, and events of other currencies.

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Text.h"
#include "sdk/economy/Events/GameCoreEvents.h"
#include "sdk/services/UserInterface/CoinWidget.h"
#include "tests/sdk/services/PlayerServicesFixture.h"

namespace ZRUserInterface {
namespace {

using ZRGameCore::Events::GameCoreEvents;

constexpr const char* COINS = "coins";

// The text and the widget sit on one object, and that object is also handed over as the money
// display, so m_text shows what the widget writes. The tests read the number on screen from m_text
// and the counter's own state from m_widget.
class CoinWidgetTest : public zrtest::PlayerServicesFixture {
protected:
    void SetUp() override {
        PlayerServicesFixture::SetUp();
        PublishAudio();
        engine::GameObject* object = engine::GameObject::Create("CoinWidget");
        m_text = object->AddComponent<engine::ui::Text>();
        m_widget = object->AddComponent<CoinWidget>();
        m_widget->SetCurrencyID(COINS);
        m_widget->SetCurrentMoney(object);
    }

    // Raises the static money event instead of calling the widget, so a test covers the
    // subscription and the currency check too. The new total comes first, then the currency.
    static void MoneyChanged(std::int64_t total, const std::string& currency) {
        GameCoreEvents::MoneyValueChanged().Invoke(total, currency, 0);
    }

    engine::ui::Text* m_text = nullptr;
    CoinWidget* m_widget = nullptr;
};

// The tally is a pointer to member, so a case names the clip field to expect and Clip() looks it
// up once the fixture's audio exists.
struct CountCase {
    std::int64_t from;
    std::int64_t to;
    std::vector<std::int64_t> steps;
    ZRAudio::AudioClipReference ZRAudio::AudioSoundList::*tally;
};

// GoogleTest finds this overload by argument-dependent lookup and prints "100 to 200" in a failure
// instead of the struct's raw bytes.
void PrintTo(const CountCase& testCase, std::ostream* out) { *out << testCase.from << " to " << testCase.to; }

class CoinWidgetCountTest : public CoinWidgetTest, public ::testing::WithParamInterface<CountCase> {};

TEST_P(CoinWidgetCountTest, StepsAQuarterOfTheRestAndAtLeastOneWithItsTallySoundOnce) {
    m_widget->SetValue(GetParam().from, false);
    MoneyChanged(GetParam().to, COINS);
    EXPECT_EQ(m_text->text(), std::to_string(GetParam().from));  // the count starts from the old value

    // At 60 frames a second a step of 0.03 s comes every second frame.
    int frames = 0;
    // A clip that started again would fall back to a smaller play time, so the time may only grow
    // from step to step.
    float lastSoundTime = 0.0f;
    std::vector<std::int64_t> steps;
    // The longest case needs 34 frames. The limit of 200 ends the loop if the counter stalls, and
    // the comparison of steps then fails.
    while (m_widget->ShownValue() != GetParam().to && frames < 200) {
        const std::int64_t before = m_widget->ShownValue();
        RunFrames(1);
        ++frames;
        if (m_widget->ShownValue() == before) continue;
        steps.push_back(m_widget->ShownValue());
        // The tally plays from the first step to the last without starting again.
        ASSERT_TRUE(EffectsChannel().isPlaying());
        EXPECT_EQ(EffectsChannel().clip().get(), Clip(GetParam().tally));
        EXPECT_GE(EffectsChannel().time(), lastSoundTime);
        lastSoundTime = EffectsChannel().time();
    }
    EXPECT_EQ(steps, GetParam().steps);
    // Time left over from a step is not carried into the next. 17 steps take 34 frames, whereas 17
    // times 0.03 s run without a break would fit into 31.
    EXPECT_EQ(frames, 2 * static_cast<int>(GetParam().steps.size()));
    EXPECT_EQ(m_text->text(), std::to_string(GetParam().to));

    // The sound still plays in the frame of the last step, as the loop asserts, and stops one
    // frame later.
    RunFrames(1);
    EXPECT_FALSE(EffectsChannel().isPlaying());
}

// The quarter is cut to a whole number: from 100 to 200 the rest is 100, 75, 57, giving steps of
// 25, 18 and 14. From a rest of 7 downwards the step is 1. Counting down from 10 takes 2, 2 and
// then 1 at a time.
INSTANTIATE_TEST_SUITE_P(
    Counts, CoinWidgetCountTest,
    ::testing::Values(CountCase{100,
                                200,
                                {125, 143, 157, 167, 175, 181, 185, 188, 191, 193, 194, 195, 196, 197, 198, 199, 200},
                                &ZRAudio::AudioSoundList::CoinWidgetTallyUp},
                      CountCase{10, 0, {8, 6, 5, 4, 3, 2, 1, 0}, &ZRAudio::AudioSoundList::CoinWidgetTallyDown}));

TEST_F(CoinWidgetTest, DisablingTheCounterMidCountStopsItsTallySound) {
    MoneyChanged(100, COINS);
    // Two frames reach the first step, which starts the sound. Without the assertion that follows,
    // the final check could pass on a tally that never began.
    RunFrames(2);
    ASSERT_TRUE(EffectsChannel().isPlaying());
    m_widget->gameObject()->SetActive(false);
    EXPECT_FALSE(EffectsChannel().isPlaying());
}

TEST_F(CoinWidgetTest, MoneyOfAnotherCurrencyLeavesTheCounterAlone) {
    m_widget->SetValue(50, false);
    MoneyChanged(500, "gems");
    // Ten frames are time enough for five steps, so a counter that had accepted the gems would
    // show it.
    RunFrames(10);
    EXPECT_EQ(m_widget->TargetValue(), 50);
    EXPECT_EQ(m_text->text(), "50");
    EXPECT_FALSE(EffectsChannel().isPlaying());
}

TEST_F(CoinWidgetTest, TheTextCarriesTheAffixesOrTheLocalisedMoneyFormat) {
    m_widget->SetCurrencyAffixes("x", " coins");
    m_widget->SetValue(1234567, false);
    EXPECT_EQ(m_text->text(), "x1234567 coins");
    // The localised format takes the place of both affixes. The value is set again after the
    // switch, so the test does not show whether SetLocalised alone redraws the text.
    m_widget->SetLocalised(true);
    m_widget->SetValue(1234567, false);
    EXPECT_EQ(m_text->text(), "$1,234,567");
}

}  // namespace
}  // namespace ZRUserInterface
