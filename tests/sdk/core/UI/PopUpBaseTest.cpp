/*
 * Exercises the life of a pop-up: showing it from a template on a canvas, its intro and outro, the
 * ways to close it, and the live count, events, callback and analytics that go with them. Most
 * tests show a TestPopUp through ShowPopup, close or destroy it, and run frames so that the
 * destruction takes effect. Pop-ups without animation finish their intro during the show and call
 * back during Close, while animated ones need simulated time. The analytics tests add save data on
 * top of the same fixture.
 */
#include <ostream>
#include <string>
#include <typeinfo>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/Transform.h"
#include "platform/engine/TypeName.h"
#include "platform/engine/ui/Button.h"
#include "sdk/analytics/Events/PlayerPopupSchema.h"
#include "sdk/core/Events/CoreEvents.h"
#include "sdk/core/Events/UIEvents.h"
#include "sdk/core/UI/AnimatorHelper.h"
#include "sdk/core/UI/PopUpBase.h"
#include "sdk/core/UI/PopUpForceConnection.h"
#include "sdk/services/Audio/AudioSoundList.h"
#include "tests/sdk/core/UI/CoreUITestBase.h"
#include "tests/support/AnalyticsEventLog.h"
#include "tests/support/ShippedAudio.h"
#include "tests/support/TempFolder.h"

namespace {

using ZRCore::Events::CoreEvents;
using ZRCore::Events::UIEvents;
using ZRCore::UI::PopUpBase;
using ZRCore::UI::PopUpForceConnection;

class TestPopUp : public PopUpBase {
public:
    // Counts the end of the intro, so a test can tell an intro that has not finished (0) from one
    // reported twice (2).
    int m_introsFinished = 0;

    void FinishedIntroAnimation() override { ++m_introsFinished; }
};

// Stands in the template when a test needs a pop-up that is not a TestPopUp.
class OtherPopUp : public PopUpBase {};

class PopUpBaseTest : public zrtest::CoreUITestBase {
protected:
    // Shows a pop-up from a template without animation states; its closed callback counts closes.
    TestPopUp* ShowPlain() {
        // The callback adds to one counter shared by all pop-ups a test shows this way, so
        // m_closed is a total and not a per-pop-up flag.
        return PopUpBase::ShowPopup<TestPopUp>(PopUpTemplate<TestPopUp>("Tests/Plain"), [this] { ++m_closed; });
    }

    int m_closed = 0;
};

TEST_F(PopUpBaseTest, LiveCountAndItsEventsFollowShowsAndDestructions) {
    std::vector<int> shown;
    std::vector<int> closed;
    std::vector<PopUpBase*> shownPopUps;
    std::vector<PopUpBase*> closedPopUps;
    // The subscriptions are kept in named locals so that they last until the end of the test.
    const auto onShown = UIEvents::PopUpShown().Subscribe([&](int count) { shown.push_back(count); });
    const auto onClosed = UIEvents::PopUpClosed().Subscribe([&](int count) { closed.push_back(count); });
    const auto onPopupShown = CoreEvents::PopupShown().Subscribe([&](PopUpBase* p) { shownPopUps.push_back(p); });
    const auto onPopupClosed = CoreEvents::PopupClosed().Subscribe([&](PopUpBase* p) { closedPopUps.push_back(p); });

    TestPopUp* first = ShowPlain();
    TestPopUp* second = ShowPlain();
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(PopUpBase::NumPopupsActive(), 2);
    EXPECT_EQ(second->transform()->GetSiblingIndex(), 1) << "the newest pop-up draws above the others";

    first->Close(false);
    RunFrames(1);

    EXPECT_EQ(PopUpBase::NumPopupsActive(), 1);
    EXPECT_TRUE(PopUpBase::IsTherePopupActive());
    // Each event carries the count after the change: two shows send 1 and 2, and closing one of
    // the two sends 1.
    EXPECT_EQ(shown, (std::vector<int>{1, 2}));
    EXPECT_EQ(closed, (std::vector<int>{1}));
    EXPECT_EQ(shownPopUps, (std::vector<PopUpBase*>{first, second}));
    EXPECT_EQ(closedPopUps, (std::vector<PopUpBase*>{first}));
}

TEST_F(PopUpBaseTest, WithoutAnimationStatesOpensAndClosesAtOnce) {
    TestPopUp* popUp = ShowPlain();
    ASSERT_NE(popUp, nullptr);
    EXPECT_EQ(popUp->m_introsFinished, 1);
    // The Ref turns false once the object is destroyed, which a raw pointer could not show.
    const engine::Ref<TestPopUp> alive(popUp);

    popUp->Close(true);
    // The callback has already run when Close returns, before any frame; the object itself is
    // checked after the next frame.
    EXPECT_EQ(m_closed, 1);
    RunFrames(1);
    EXPECT_FALSE(alive);
    EXPECT_FALSE(PopUpBase::IsTherePopupActive());
}

TEST_F(PopUpBaseTest, ClosingTwiceClosesOnce) {
    TestPopUp* popUp = ShowPlain();
    // All three closes come before a frame runs, so the pop-up object still exists and has to
    // ignore the second and third by itself.
    popUp->Close(true);
    popUp->Close(true);
    popUp->OnClosedPopUpPressed();
    RunFrames(1);
    EXPECT_EQ(m_closed, 1);
}

TEST_F(PopUpBaseTest, OnlyACloseWithAudioPlaysTheNegativeButtonClip) {
    const zrtest::ShippedAudio audio;
    // The silent close comes first, while the effects channel has no clip yet; after the close
    // with audio the channel holds one.
    ShowPlain()->Close(false);
    EXPECT_EQ(audio.EffectsChannel().clip(), nullptr);
    ShowPlain()->Close(true);
    EXPECT_EQ(audio.EffectsChannel().clip().get(), audio.Clip(&ZRAudio::AudioSoundList::ButtonNegative));
}

TEST_F(PopUpBaseTest, CloseDisablesEveryButtonIncludingInactiveOnes) {
    const auto withButtons = engine::TemplateRegistry::Register("Tests/Buttons", [](engine::GameObject& root) {
        // The half-second outro keeps the pop-up alive after Close, so its buttons can still be
        // inspected.
        AddUIAnimator(root, 0.5f);
        for (const bool active : {true, false}) {
            engine::GameObject* child = engine::GameObject::Create("Button");
            child->transform()->SetParent(root.transform(), false);
            child->AddComponent<engine::ui::Button>();
            child->SetActive(active);
        }
        root.AddComponent<TestPopUp>();
    });
    TestPopUp* popUp = PopUpBase::ShowPopup<TestPopUp>(withButtons);
    popUp->Close(false);
    // The true argument includes inactive children; without it the second button would be left out
    // of the check.
    for (const auto* button : popUp->gameObject()->GetComponentsInChildren<engine::ui::Button>(true))
        EXPECT_FALSE(button->interactable());
}

// The pop-up's animation component, as PopUpBase looks for it.
enum class Animation { UIAnimator, AnimatorHelper };

class PopUpAnimationTest : public PopUpBaseTest, public ::testing::WithParamInterface<Animation> {};

TEST_P(PopUpAnimationTest, ClosesAfterTheOutro) {
    const Animation animation = GetParam();
    const auto animated = engine::TemplateRegistry::Register("Tests/Animated", [animation](engine::GameObject& root) {
        // Both branches give Intro and Outro half a second each, so the same timings hold for
        // either component.
        if (animation == Animation::UIAnimator) {
            AddUIAnimator(root, 0.5f);
        } else {
            AddIntroOutroAnimator(root, 0.5f);
            root.AddComponent<AnimatorHelper>();
        }
        root.AddComponent<TestPopUp>();
    });
    TestPopUp* popUp = PopUpBase::ShowPopup<TestPopUp>(animated, [this] { ++m_closed; });
    ASSERT_NE(popUp, nullptr);
    const engine::Ref<TestPopUp> alive(popUp);
    EXPECT_EQ(popUp->m_introsFinished, 0);
    // 0.75 s is past the 0.5 s intro with room to spare for frame steps, and still the intro is
    // reported just once.
    RunFor(0.75f);
    EXPECT_EQ(popUp->m_introsFinished, 1);

    popUp->Close(true);
    // 0.25 s is halfway through the 0.5 s outro, so nothing may have closed yet; the next 0.5 s
    // brings the total to 0.75 s, past its end.
    RunFor(0.25f);
    EXPECT_EQ(m_closed, 0) << "the outro is still playing";
    EXPECT_TRUE(alive);
    RunFor(0.5f);
    EXPECT_EQ(m_closed, 1);
    EXPECT_FALSE(alive);
    EXPECT_EQ(PopUpBase::NumPopupsActive(), 0);
}

INSTANTIATE_TEST_SUITE_P(Animators, PopUpAnimationTest,
                         ::testing::Values(Animation::UIAnimator, Animation::AnimatorHelper),
                         [](const ::testing::TestParamInfo<Animation>& info) {
                             return std::string(info.param == Animation::UIAnimator ? "UIAnimator" : "AnimatorHelper");
                         });

// A back press closes a pop-up only when it is the single live one and permits it. With two plain
// pop-ups neither closes, not even the newest, and the force-connection pop-up stays although it
// is alone.
TEST_F(PopUpBaseTest, BackPressClosesOnlyAnOnlyPopUpThatAllowsIt) {
    struct Case {
        const char* name;
        int plainPopUps;
        bool forceConnection;
        int expectedLive;
    };
    const std::vector<Case> cases{
        {"one plain pop-up closes", 1, false, 0},
        {"two live pop-ups both stay", 2, false, 2},
        {"the force-connection pop-up stays", 0, true, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Refs are held because a back press may destroy some of these pop-ups; the cleanup below
        // then skips those that are gone.
        std::vector<engine::Ref<PopUpBase>> popUps;
        for (int i = 0; i < c.plainPopUps; ++i) popUps.emplace_back(ShowPlain());
        if (c.forceConnection)
            popUps.emplace_back(
                PopUpBase::ShowPopup<PopUpForceConnection>(PopUpTemplate<PopUpForceConnection>("Tests/Force")));

        CoreEvents::SendSystemBackPressedEvent();
        RunFrames(1);
        EXPECT_EQ(PopUpBase::NumPopupsActive(), c.expectedLive);

        // The live count is shared by all cases, so whatever survived is destroyed here and the
        // next case starts from zero.
        for (const auto& popUp : popUps)
            if (popUp) engine::Object::Destroy(popUp->gameObject());
        RunFrames(1);
        ASSERT_EQ(PopUpBase::NumPopupsActive(), 0);
    }
}

TEST_F(PopUpBaseTest, ACopyWithoutTheRequestedComponentIsRemovedAndLogged) {
    // The count event is recorded too, because a refused show must not announce a pop-up that is
    // then taken away.
    std::vector<int> shown;
    const auto onShown = UIEvents::PopUpShown().Subscribe([&](int count) { shown.push_back(count); });

    EXPECT_EQ(PopUpBase::ShowPopup<TestPopUp>(PopUpTemplate<OtherPopUp>("Tests/Other")), nullptr);

    // No frame runs before this check, so the wrong copy has to be off the canvas by the time
    // ShowPopup returns.
    EXPECT_EQ(m_coreCanvas->transform()->childCount(), 0);
    EXPECT_EQ(PopUpBase::NumPopupsActive(), 0);
    EXPECT_TRUE(shown.empty());
    // The copy is named after the last part of the template path, so Tests/Other appears in the
    // log as Other(Clone).
    EXPECT_TRUE(m_sdkLog.Contains("ShowPopup - Other(Clone) has no "));
}

TEST_F(PopUpBaseTest, AnswersNullWithoutTemplateOrCanvas) {
    const auto plain = PopUpTemplate<TestPopUp>("Tests/Plain");
    EXPECT_EQ(PopUpBase::ShowPopup<TestPopUp>("Tests/Missing"), nullptr);
    // The template is valid here, so the missing gameplay canvas is the only reason for null;
    // passing false asks for that canvas in place of the core one.
    EXPECT_EQ(PopUpBase::ShowPopup<TestPopUp>(plain, nullptr, false), nullptr) << "no gameplay canvas yet";
    EXPECT_EQ(PopUpBase::NumPopupsActive(), 0);
    EXPECT_EQ(engine::Object::FindObjectOfType<TestPopUp>(), nullptr) << "no stray copy";
}

TEST_F(PopUpBaseTest, ShowsByResourcePathOnTheGameplayCanvas) {
    engine::GameObject* gameplay = engine::GameObject::Create("GameplayCanvas");
    auto* canvas = gameplay->AddComponent<engine::ui::Canvas>();
    m_coreUI.SetGameplayCanvas(canvas);
    // Only the registration matters, since the pop-up is then found by its path; the cast drops
    // the nodiscard result.
    static_cast<void>(PopUpTemplate<TestPopUp>("Tests/Plain"));

    TestPopUp* popUp = PopUpBase::ShowPopup<TestPopUp>("Tests/Plain", nullptr, false);

    ASSERT_NE(popUp, nullptr);
    EXPECT_EQ(popUp->transform()->parent(), canvas->transform());
}

TEST_F(PopUpBaseTest, APopUpDestroyedByOtherMeansStillLowersTheCount) {
    TestPopUp* popUp = ShowPlain();
    // The object is destroyed directly and Close is never called, so the count has to be lowered
    // by the destruction itself.
    engine::Object::Destroy(popUp->gameObject());
    RunFrames(1);
    EXPECT_EQ(PopUpBase::NumPopupsActive(), 0);
    EXPECT_EQ(m_closed, 0) << "the closed callback belongs to Close";
}

// A tracked pop-up's event is sent once, when the pop-up closes, with its class name as the pop-up
// type; the close button names the close only when nothing named it before.
struct TrackedCloseCase {
    const char* name;
    // Null leaves the schema without a close type, and the close button then supplies its own.
    const char* closeTypeBefore;  // null: none
    const char* sentCloseType;
};

void PrintTo(const TrackedCloseCase& tracked, std::ostream* out) { *out << tracked.name; }

// Events need the save data: the session id is made from the vendor id.
class PopUpSchemaTest : public PopUpBaseTest {
protected:
    void SetUp() override {
        engine::PlayerPrefs::Open(m_folder.Path() / "prefs.db");
        // Has to be set before the base SetUp, which passes this pointer to the facade. The
        // preferences are opened even earlier, and the manager is initialised once the facade is
        // in place.
        m_saveData = &m_saveDataManager;
        PopUpBaseTest::SetUp();
        m_saveDataManager.Initialise(nullptr, {}, nullptr);
    }
    void TearDown() override {
        // The base is torn down while the preferences are still open; the folder holding them goes
        // last, with the fixture's members.
        PopUpBaseTest::TearDown();
        engine::PlayerPrefs::Close();
    }

    zrtest::TempFolder m_folder;
    ZRCore::SaveData::SaveDataManager m_saveDataManager;
};

class TrackedPopUpTest : public PopUpSchemaTest, public testing::WithParamInterface<TrackedCloseCase> {};

TEST_P(TrackedPopUpTest, SendsOneEventWhenItClosesWithItsCloseType) {
    zrtest::AnalyticsEventLog analytics;
    TestPopUp* popUp = ShowPlain();
    popUp->CreateSchema();
    // The second call checks that asking for tracking twice still leads to one event.
    popUp->CreateSchema();
    if (GetParam().closeTypeBefore) popUp->GetSchema()->SetCloseType(GetParam().closeTypeBefore);
    // Nothing may be sent while the pop-up is open, even though its schema exists.
    EXPECT_TRUE(analytics.Named("player_popup").empty());

    popUp->OnClosedPopUpPressed();
    // The pointer is still valid because no frame has run since the close. The schema is already
    // gone, so it cannot be sent a second time.
    EXPECT_EQ(popUp->GetSchema(), nullptr);
    analytics.Manager().FlushSession();

    const auto sent = analytics.Named("player_popup");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(zrtest::AnalyticsEventLog::Text(sent[0], "app_action_type"), engine::FullTypeName(typeid(TestPopUp)));
    EXPECT_EQ(zrtest::AnalyticsEventLog::Text(sent[0], "app_action_context"), GetParam().sentCloseType);
}

// Without an earlier name the button's own Close is sent; with Not Now set first, pressing the
// button does not overwrite it.
INSTANTIATE_TEST_SUITE_P(Closes, TrackedPopUpTest,
                         testing::Values(TrackedCloseCase{"CloseButton", nullptr, "Close"},
                                         TrackedCloseCase{"NamedBefore", "Not Now", "Not Now"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PopUpSchemaTest, AnUntrackedPopUpSendsNoEvent) {
    zrtest::AnalyticsEventLog analytics;
    TestPopUp* popUp = ShowPlain();
    // A schema exists only after CreateSchema, so a plain show has none and its close has nothing
    // to send.
    EXPECT_EQ(popUp->GetSchema(), nullptr);
    popUp->OnClosedPopUpPressed();
    analytics.Manager().FlushSession();
    EXPECT_TRUE(analytics.Named("player_popup").empty());
}

}  // namespace
