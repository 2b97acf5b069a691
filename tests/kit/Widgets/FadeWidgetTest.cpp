// The fade widget on frames of 0.25 s: its start action, the duration and ease each fade takes,
// when it calls back, and a fade replaced by another.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "kit/Widgets/FadeWidget.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Image.h"
#include "tests/kit/FixedFrameEngineTest.h"

namespace {

using engine::Color;
using ZRGameplay::FadeWidget;
using Action = FadeWidget::FadeAction;
using Type = ZRGameCore::ZREase::Type;

// Allows for rounding in eased values; ends that are written exactly are compared without it.
constexpr float TOLERANCE = 1e-5f;
// The two colours differ in alpha alone, so the image's alpha can be compared directly with the
// group's.
const Color OPAQUE{1.0f, 0.0f, 0.0f, 1.0f};
const Color TRANSPARENT{1.0f, 0.0f, 0.0f, 0.0f};

// Each MakeWidget call points these members at the newest widget. Earlier ones stay in the scene,
// so the helpers speak for the last one made.
class FadeWidgetTest : public zrtest::FixedFrameEngineTest {
protected:
    // A widget of one second, eased linearly, whose first frame runs its start action.
    FadeWidget& MakeWidget(Action onStart, Type fadeType = Type::LINEAR) {
        engine::GameObject* object = engine::GameObject::Create("Fade");
        m_group = object->AddComponent<engine::ui::CanvasGroup>();
        m_image = object->AddComponent<engine::ui::Image>();
        m_widget = object->AddComponent<FadeWidget>();
        // Everything is set before the first frame, because that frame reads the start action and
        // the fade settings.
        m_widget->SetOpaqueColor(OPAQUE);
        m_widget->SetTransparentColor(TRANSPARENT);
        m_widget->SetBackgroundImage(m_image);
        // One second is four frames of 0.25 s, so the eight frames run by many tests are well past
        // the end of a fade.
        m_widget->SetFadeTimeMs(1000);
        m_widget->SetFadeType(fadeType);
        m_widget->SetFadeActionOnStart(onStart);
        RunFrames(1);
        return *m_widget;
    }

    // The counter is captured by reference, so it must live until the fade has called back or been
    // replaced.
    [[nodiscard]] FadeWidget::Callback Count(int& calls) const {
        return [&calls] { ++calls; };
    }
    [[nodiscard]] bool Shown() const { return m_widget->gameObject()->activeSelf(); }

    engine::ui::CanvasGroup* m_group = nullptr;
    engine::ui::Image* m_image = nullptr;
    FadeWidget* m_widget = nullptr;
};

// Starting with NOTHING hides the widget without touching the image, which keeps its default
// white. The two fades leave their own end colour behind.
TEST_F(FadeWidgetTest, StartActionSetsTheEndState) {
    struct Case {
        std::string name;
        Action onStart;
        bool shown;
        float alpha;
        Color colour;
    };
    const std::vector<Case> cases = {
        {"nothing starts hidden", Action::NOTHING, false, 0.0f, Color::white()},
        {"fading in ends opaque", Action::FADE_IN, true, 1.0f, OPAQUE},
        {"fading out ends hidden", Action::FADE_OUT, false, 0.0f, TRANSPARENT},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        MakeWidget(each.onStart);
        RunFrames(8);
        EXPECT_EQ(Shown(), each.shown);
        EXPECT_NEAR(m_group->alpha(), each.alpha, TOLERANCE);
        EXPECT_EQ(m_image->color(), each.colour);
    }
}

// Fade takes its first step inside the call, so the alpha is checked without running a frame. A
// quarter of the second gives 0.25 squared = 0.0625 with the widget's IN_QUAD and 0.25 when
// linear; over 500 ms the same frame is half the fade.
TEST_F(FadeWidgetTest, FirstStepFollowsTheDurationAndEaseOfTheFade) {
    struct Case {
        std::string name;
        Type easeType;
        // In milliseconds. -1 keeps the widget's time, whereas 0 is a real override that ends the
        // fade at once.
        int timeOverrideMs;
        float alpha;  // one frame of 0.25 s into the fade
    };
    const std::vector<Case> cases = {
        {"no ease type takes the widget's, no time override the widget's time", Type::NONE, -1, 0.0625f},
        {"an ease type replaces the widget's", Type::LINEAR, -1, 0.25f},
        {"a time override replaces the widget's time", Type::LINEAR, 500, 0.5f},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        FadeWidget& widget = MakeWidget(Action::NOTHING, Type::IN_QUAD);
        widget.Fade(Action::FADE_IN, {}, each.easeType, each.timeOverrideMs);
        EXPECT_TRUE(Shown());
        EXPECT_NEAR(m_group->alpha(), each.alpha, TOLERANCE);
        EXPECT_NEAR(m_image->color().a, each.alpha, TOLERANCE);
    }
}

// The end state is visible as soon as Fade returns, but the callback waits a frame, so a caller is
// never called back from inside its own call. Three further frames show that it runs once.
TEST_F(FadeWidgetTest, ZeroTimeFadeInWritesTheEndAtOnceAndCallsBackOnTheNextFrame) {
    FadeWidget& widget = MakeWidget(Action::NOTHING);
    int calls = 0;
    widget.Fade(Action::FADE_IN, Count(calls), Type::NONE, 0);
    EXPECT_FLOAT_EQ(m_group->alpha(), 1.0f);
    EXPECT_EQ(m_image->color(), OPAQUE);
    EXPECT_EQ(calls, 0);
    RunFrames(1);
    EXPECT_EQ(calls, 1);
    RunFrames(3);
    EXPECT_EQ(calls, 1);
}

TEST_F(FadeWidgetTest, FadeOutHidesTheWidgetBeforeCallingBack) {
    FadeWidget& widget = MakeWidget(Action::FADE_IN);
    // Both start at the opposite of what is expected, so a callback that never ran would fail the
    // checks.
    bool shownAtCallback = true;
    float alphaAtCallback = 1.0f;
    widget.Fade(Action::FADE_OUT, [&] {
        shownAtCallback = Shown();
        alphaAtCallback = m_group->alpha();
    });
    // Three frames are 0.75 s of the one-second fade, so the widget must still be active; five
    // more carry it past the end.
    RunFrames(3);
    EXPECT_TRUE(Shown()) << "still fading";
    RunFrames(5);
    EXPECT_FALSE(shownAtCallback);
    EXPECT_FLOAT_EQ(alphaAtCallback, 0.0f);
}

// NOTHING also cuts short the fade-in that the start action began. Its callback is dropped, so
// code that waits for one must not pass this action.
TEST_F(FadeWidgetTest, NothingHidesAtOnceAndNeverCallsBack) {
    FadeWidget& widget = MakeWidget(Action::FADE_IN);
    int calls = 0;
    widget.Fade(Action::NOTHING, Count(calls));
    EXPECT_FALSE(Shown());
    EXPECT_FLOAT_EQ(m_group->alpha(), 0.0f);
    RunFrames(8);
    EXPECT_EQ(calls, 0);
}

// The second fade begins halfway through the first. The first callback is lost for good, and the
// end state is that of the second.
TEST_F(FadeWidgetTest, ReplacedFadeNeverCallsBack) {
    FadeWidget& widget = MakeWidget(Action::NOTHING);
    int replaced = 0;
    int replacing = 0;
    widget.Fade(Action::FADE_IN, Count(replaced));
    RunFrames(2);
    widget.Fade(Action::FADE_OUT, Count(replacing));
    RunFrames(8);
    EXPECT_EQ(replaced, 0);
    EXPECT_EQ(replacing, 1);
    EXPECT_FALSE(Shown());
    EXPECT_EQ(m_image->color(), TRANSPARENT);
}

TEST_F(FadeWidgetTest, UnscaledFadeRunsAtTimeScaleZero) {
    FadeWidget& widget = MakeWidget(Action::NOTHING);
    // Set after MakeWidget, so the start action's frame still runs at normal speed.
    engine::Time::SetTimeScale(0.0f);
    int scaled = 0;
    // At time scale 0 scaled time stands still, so this fade never reaches its end. The unscaled
    // fade below replaces it and finishes.
    widget.Fade(Action::FADE_IN, Count(scaled));
    RunFrames(8);
    EXPECT_EQ(scaled, 0);
    int unscaled = 0;
    widget.Fade(Action::FADE_IN, Count(unscaled), Type::NONE, -1, true);
    RunFrames(8);
    EXPECT_EQ(unscaled, 1);
    EXPECT_FLOAT_EQ(m_group->alpha(), 1.0f);
}

}  // namespace
