// Slider values and toggle groups.

#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Slider.h"
#include "platform/engine/ui/Toggle.h"
#include "platform/engine/ui/ToggleGroup.h"
#include "tests/support/EngineTest.h"

namespace engine::ui {
namespace {

class ControlsTest : public zrtest::EngineTest {};

TEST_F(ControlsTest, SliderClampsAndRoundsWholeNumbersHalfToEven) {
    struct Case {
        float min, max;
        bool whole;
        float set, expected;
    };
    const std::vector<Case> cases = {
        {0, 1, false, 0.25f, 0.25f}, {0, 1, false, 1.5f, 1},   {0, 1, false, -3, 0},     {0, 10, true, 2.5f, 2},
        {0, 10, true, 3.5f, 4},      {0, 10, true, 10.7f, 10}, {-5, 5, true, -0.6f, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "[" << c.min << ", " << c.max << "] whole " << c.whole << " set " << c.set);
        // A new slider for each case keeps the range and value of the previous case out of it. The
        // limits go in before the value, because the value is fitted to the range in force when it
        // is set.
        auto* slider = GameObject::Create("Slider")->AddComponent<Slider>();
        slider->SetMinValue(c.min);
        slider->SetMaxValue(c.max);
        slider->SetWholeNumbers(c.whole);
        slider->SetValue(c.set);
        EXPECT_EQ(slider->value(), c.expected);
    }
}

TEST_F(ControlsTest, SliderReportsOnlyNotifyingChanges) {
    auto* slider = GameObject::Create("Slider")->AddComponent<Slider>();
    slider->SetMaxValue(100);
    // Declared before the subscription, so it outlives the handler's reference to it.
    std::vector<float> reported;
    const auto subscription =
        slider->onValueChanged().Subscribe([&reported](float value) { reported.push_back(value); });

    slider->SetValue(80);
    slider->SetValue(80);  // unchanged: no report
    slider->SetValueWithoutNotify(90);
    // The silent 90 no longer fits, so it drops to 50 and is reported. Half of the range 0 to 50
    // is then 25, which gives the third report.
    slider->SetMaxValue(50);  // refits the value, and says so
    slider->SetNormalizedValue(0.5f);
    EXPECT_EQ(reported, (std::vector<float>{80, 50, 25}));
    EXPECT_EQ(slider->normalizedValue(), 0.5f);

    // NaN cannot be ordered against the limits, so clamping could not deal with it. The call is
    // refused: the old 25 stays and a message is logged.
    slider->SetValue(std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(slider->value(), 25);
    EXPECT_TRUE(m_log.Contains("must be a number"));
    // Both limits are now 0, so dividing the value by the width of the range would be 0/0. The
    // normalized value is defined as 0 here.
    slider->SetMaxValue(0);
    EXPECT_EQ(slider->normalizedValue(), 0);  // an empty range
}

class ToggleGroupTest : public zrtest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        m_group = GameObject::Create("Group")->AddComponent<ToggleGroup>();
        // The order of the names fixes the indexes used by the tests: 0 is Easy, 1 is Normal, 2 is
        // Hard.
        for (const char* name : {"Easy", "Normal", "Hard"}) {
            auto* toggle = GameObject::Create(name)->AddComponent<Toggle>();
            toggle->SetGroup(m_group);
            // The handler keeps only the pointer in name, which stays valid because it points at a
            // string literal.
            m_subscriptions.push_back(toggle->onValueChanged().Subscribe(
                [this, name](bool on) { m_reports.push_back(std::string(name) + (on ? " on" : " off")); }));
            m_toggles.push_back(toggle);
        }
    }

    [[nodiscard]] std::vector<bool> States() const {
        std::vector<bool> states;
        for (const Toggle* toggle : m_toggles) states.push_back(toggle->isOn());
        return states;
    }

    ToggleGroup* m_group = nullptr;
    std::vector<Toggle*> m_toggles;
    std::vector<std::string> m_reports;
    // Declared last and so destroyed first, while the report list that the handlers write to still
    // exists.
    std::vector<ZRCore::Subscription> m_subscriptions;
};

TEST_F(ToggleGroupTest, TurningOneOnTurnsTheOthersOffAndTheLastCannotBeSwitchedOff) {
    m_toggles[0]->SetIsOn(true);
    m_toggles[2]->SetIsOn(true);
    EXPECT_EQ(States(), (std::vector<bool>{false, false, true}));
    // The order matters here: the toggle that has to give way reports before the one that replaces
    // it.
    EXPECT_EQ(m_reports, (std::vector<std::string>{"Easy on", "Easy off", "Hard on"}));

    // Unless switching off is allowed, a group keeps its last toggle on. The request changes
    // nothing, so the count of reports stays at the three above.
    m_toggles[2]->SetIsOn(false);
    EXPECT_TRUE(m_toggles[2]->isOn());
    EXPECT_EQ(m_reports.size(), 3u);
    EXPECT_EQ(m_group->ActiveToggles(), (std::vector<Toggle*>{m_toggles[2]}));
}

TEST_F(ToggleGroupTest, SwitchingOffWhenAllowedAndWithoutNotifying) {
    // Silent changes skip the reports but still obey the group: turning Easy on takes Normal off,
    // also without a report.
    m_toggles[1]->SetIsOnWithoutNotify(true);
    m_toggles[0]->SetIsOnWithoutNotify(true);
    EXPECT_EQ(States(), (std::vector<bool>{true, false, false}));
    EXPECT_TRUE(m_reports.empty());

    // With this allowed, the last toggle may go off and the group can be left with none on. The
    // single report comes from the call that notifies.
    m_group->SetAllowSwitchOff(true);
    m_toggles[0]->SetIsOn(false);
    EXPECT_FALSE(m_group->AnyTogglesOn());
    EXPECT_EQ(m_reports, (std::vector<std::string>{"Easy off"}));
}

TEST_F(ToggleGroupTest, LeavingTheGroupFreesTheToggle) {
    m_toggles[0]->SetIsOn(true);
    // Leaving keeps the toggle's state. The group no longer counts it, so Normal can go on while
    // Easy stays on.
    m_toggles[0]->SetGroup(nullptr);
    m_toggles[1]->SetIsOn(true);
    EXPECT_EQ(States(), (std::vector<bool>{true, true, false}));
    m_toggles[0]->SetGroup(m_group);  // joins while on: the group's other toggle goes off
    EXPECT_EQ(States(), (std::vector<bool>{true, false, false}));
}

}  // namespace
}  // namespace engine::ui
