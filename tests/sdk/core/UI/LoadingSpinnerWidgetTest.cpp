/*
 * Checks that a loading spinner is visible exactly while it has pending requests. One test looks
 * at the state right after creation; the parameterised one replays a list of add, remove and clear
 * calls on a new spinner and compares both the count and the visibility.
 */
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "sdk/core/UI/LoadingSpinnerWidget.h"
#include "tests/support/EngineTest.h"

namespace {

using ZRCore::UI::LoadingSpinnerWidget;

class LoadingSpinnerWidgetTest : public zrtest::EngineTest {
protected:
    // A spinner made from a template, with a "Wheel" child it turns on and off.
    void MakeSpinner() {
        // The wheel pointer is local to the builder, so the wheel is looked up again by name under
        // the instantiated root.
        const auto spinnerTemplate = engine::TemplateRegistry::Register("Spinner", [](engine::GameObject& root) {
            engine::GameObject* wheel = engine::GameObject::Create("Wheel");
            wheel->transform()->SetParent(root.transform(), false);
            root.AddComponent<LoadingSpinnerWidget>()->SetTurnOnObjects({wheel});
        });
        engine::GameObject* root = engine::Object::Instantiate(spinnerTemplate);
        m_spinner = root->GetComponent<LoadingSpinnerWidget>();
        m_wheel = root->transform()->Find("Wheel")->gameObject();
    }

    // Shown and Hidden are not opposites: with the spinner on and its wheel off both are false, so
    // a half-switched spinner fails either check.
    [[nodiscard]] bool Shown() const { return m_spinner->gameObject()->activeSelf() && m_wheel->activeSelf(); }
    [[nodiscard]] bool Hidden() const { return !m_spinner->gameObject()->activeSelf() && !m_wheel->activeSelf(); }

    LoadingSpinnerWidget* m_spinner = nullptr;
    engine::GameObject* m_wheel = nullptr;
};

TEST_F(LoadingSpinnerWidgetTest, HidesItselfAndItsObjectsWhenCreated) {
    // No request is made here, so creation alone has to switch both objects off.
    MakeSpinner();
    EXPECT_TRUE(Hidden());
}

enum class Call { Add, Remove, Clear };

struct Case {
    const char* name;
    std::vector<Call> calls;
    int expectedCount;
};

// googletest finds PrintTo by its argument type and shows the case name in messages, not the raw
// bytes.
void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

class LoadingSpinnerRequestsTest : public LoadingSpinnerWidgetTest, public ::testing::WithParamInterface<Case> {};

TEST_P(LoadingSpinnerRequestsTest, ShowsWhileRequestsArePending) {
    MakeSpinner();
    for (const Call call : GetParam().calls) {
        if (call == Call::Add) m_spinner->AddRequest();
        if (call == Call::Remove) m_spinner->RemoveRequest();
        if (call == Call::Clear) m_spinner->Clear();
    }
    EXPECT_EQ(m_spinner->NumPendingRequests(), GetParam().expectedCount);
    EXPECT_TRUE(GetParam().expectedCount > 0 ? Shown() : Hidden());
}

// The count never drops below zero: Remove then Add must give 1, where a plain counter would go to
// -1 and back to 0 and leave the spinner hidden.
INSTANTIATE_TEST_SUITE_P(Requests, LoadingSpinnerRequestsTest,
                         ::testing::Values(Case{"OneRequest", {Call::Add}, 1},
                                           Case{"TwoThenOneRemoved", {Call::Add, Call::Add, Call::Remove}, 1},
                                           Case{"AddedAndRemoved", {Call::Add, Call::Remove}, 0},
                                           Case{"RemoveWithoutAddStaysAtZero", {Call::Remove, Call::Remove}, 0},
                                           Case{"AddAfterARemoveBelowZero", {Call::Remove, Call::Add}, 1},
                                           Case{"ClearDropsEveryRequest", {Call::Add, Call::Add, Call::Clear}, 0}),
                         [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

}  // namespace
