/*
 * Drives the screen manager through pushes, replacements and pops, and checks the stack, the
 * sibling order under the canvas, which screens are active and which are destroyed. Templates are
 * registered under paths with small builder functions, and the manager makes its screens from them
 * under the root canvas that the fixture sets. Calls change the stack at once, but destruction and
 * animator states need frames, so tests look at the stack straight away and run frames before they
 * check that a screen is gone. Transitions are observed through the states an animator enters, and
 * refusals through a null result and the captured log.
 */
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/Animator.h"
#include "platform/engine/AnimatorController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Template.h"
#include "platform/engine/Transform.h"
#include "platform/engine/TypeName.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/RectTransform.h"
#include "sdk/base/Debugging/Debugger.h"
#include "sdk/base/Debugging/SharedSystems.h"
#include "sdk/core/UI/AnimatorHelper.h"
#include "sdk/services/UserInterface/Screen.h"
#include "sdk/services/UserInterface/ScreenManager.h"
#include "sdk/services/UserInterface/ScreenTransitions.h"
#include "tests/support/EngineTest.h"
#include "tests/support/SdkLogCapture.h"

namespace ZRUserInterface {
namespace {

using Transition = std::shared_ptr<const ScreenTransitionData>;

// Specific transitions are chosen by the full type name of the other screen, so the tests need
// separate classes. ShopScreen is the one the specific entries name; the others fall back to the
// generic transition.
class StartScreen : public Screen {};
class ShopScreen : public Screen {};
class OtherScreen : public Screen {};

// Every state is half a second long; "Idle" is where an animator starts.
constexpr float STATE_SECONDS = 0.5f;

// An empty name means there is no such animation: MakeTransition("Intro", "") gives a screen that
// plays an intro and leaves without an outro.
[[nodiscard]] Transition MakeTransition(std::string intro, std::string outro, float waitBeforeIntro = 0.0f,
                                        float stayAliveAfterOutro = 0.0f) {
    auto data = std::make_shared<ScreenTransitionData>();
    // The flag is taken before the string is moved from, since its content is unspecified
    // afterwards. The outro below keeps the same order.
    data->hasIntro = !intro.empty();
    data->introAnimation = std::move(intro);
    data->waitBeforeIntroTime = waitBeforeIntro;
    data->hasOutro = !outro.empty();
    data->outroAnimation = std::move(outro);
    data->stayAliveAfterOutroTime = stayAliveAfterOutro;
    return data;
}

// These screens have no animator and no transitions, so one that leaves has nothing to wait for
// and is gone after a single frame. The last part of the path becomes the name of the copy, as in
// "StartScreen(Clone)".
template <typename T>
engine::TemplateRef PlainScreen(std::string path) {
    return engine::TemplateRegistry::Register(std::move(path), [](engine::GameObject& root) {
        root.AddComponent<engine::ui::RectTransform>();
        root.AddComponent<T>();
    });
}

// A screen with an AnimatorHelper and these transitions.
template <typename T>
engine::TemplateRef AnimatedScreen(std::string path, Transition generic,
                                   std::vector<ScreenTransitions::SpecificTransition> specific = {}) {
    // The builder may run after this function has returned, so it holds its own copies of the
    // transitions instead of references to the parameters.
    return engine::TemplateRegistry::Register(std::move(path), [generic, specific](engine::GameObject& root) {
        root.AddComponent<engine::ui::RectTransform>();
        auto controller = std::make_shared<engine::AnimatorController>();
        controller->name = "Screen";
        for (const char* state : {"Idle", "Intro", "Outro", "IntroFromShop", "OutroToShop"})
            controller->states.push_back({state, STATE_SECONDS});
        root.AddComponent<engine::Animator>()->SetRuntimeAnimatorController(controller);
        auto* transitions = root.AddComponent<ScreenTransitions>();
        transitions->SetGenericTransition(generic);
        transitions->SetSpecificTransitions(specific);
        // The screen gets its animator helper explicitly through SetAnimator. PlainScreen leaves
        // that call out.
        root.AddComponent<T>()->SetAnimator(root.AddComponent<AnimatorHelper>());
    });
}

// The templates are registered by member initialisers, so their paths are known before SetUp runs.
// The manager comes from Instance() and is tied to this test's canvas by SetRootCanvas, without
// which it refuses to make screens.
class ScreenManagerTest : public zrtest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ZRCore::Debugging::Debugger::Init(SharedSystems::NAMES);
        engine::GameObject* canvas = engine::GameObject::Create("Canvas");
        canvas->AddComponent<engine::ui::RectTransform>();
        m_canvas = canvas->AddComponent<engine::ui::Canvas>();
        m_manager = ScreenManager::Instance();
        m_manager->SetRootCanvas(m_canvas);
    }

    // The states the screen's animator enters from now on, as "<screen name>:<state>".
    void RecordStates(Screen* screen) {
        // The name is copied when recording starts, so a later rename does not change the entries.
        // The subscriptions are kept in a member declared after m_states; members are destroyed in
        // reverse order, so they go before the list their callbacks write to.
        m_subscriptions.push_back(screen->GetComponent<engine::Animator>()->stateEntered().Subscribe(
            [this, name = screen->name()](const std::string& state) { m_states.push_back(name + ":" + state); }));
    }

    // Lists the stack bottom first, with the current screen last, as plain pointers that can be
    // compared with what the push and replace calls returned.
    [[nodiscard]] std::vector<Screen*> Stack() const {
        std::vector<Screen*> screens;
        for (const auto& screen : m_manager->GetScreenStack()) screens.push_back(screen.Get());
        return screens;
    }

    engine::ui::Canvas* m_canvas = nullptr;
    ScreenManager* m_manager = nullptr;
    zrtest::SdkLogCapture m_sdkLog;
    std::vector<std::string> m_states;
    std::vector<ZRCore::Subscription> m_subscriptions;
    engine::TemplateRef m_start = PlainScreen<StartScreen>("Prefabs/Screens/StartScreen");
    engine::TemplateRef m_shop = PlainScreen<ShopScreen>("Prefabs/Screens/ShopScreen");
    engine::TemplateRef m_other = PlainScreen<OtherScreen>("Prefabs/Screens/OtherScreen");
};

// The refusal must hold whether the template is named by its path or by its reference, and for a
// screen that is covered as well as for the top one.
TEST_F(ScreenManagerTest, PushAndReplaceRefuseATemplateAlreadyOnTheStack) {
    Screen* start = m_manager->PushScreen("Prefabs/Screens/StartScreen", false, false);
    ASSERT_NE(start, nullptr);
    EXPECT_EQ(start->name(), "StartScreen(Clone)");
    EXPECT_EQ(m_manager->PushScreen("Prefabs/Screens/StartScreen", false, false), nullptr);
    Screen* shop = m_manager->PushScreen(m_shop, false, false);

    EXPECT_EQ(m_manager->ReplaceScreen(m_start, false), nullptr) << "lower in the stack counts too";
    EXPECT_EQ(m_manager->PushScreen(m_start, false, false), nullptr);
    // The frame lets a pending destruction finish, so the child count shows what is really left
    // under the canvas.
    RunFrames(1);
    EXPECT_EQ(Stack(), (std::vector<Screen*>{start, shop}));
    EXPECT_EQ(m_canvas->transform()->childCount(), 2) << "a refused template makes no copy";
}

// A screen may be copied from an object that was already a copy and then carries the suffix twice.
// It must still be recognised as StartScreen, or a second one could be pushed.
TEST_F(ScreenManagerTest, ACloneOfACloneStillCountsAsItsTemplate) {
    Screen* start = m_manager->PushScreen(m_start, false, false);
    start->gameObject()->SetName("StartScreen(Clone)(Clone)");
    EXPECT_EQ(m_manager->PushScreen(m_start, false, false), nullptr);
}

// Sibling index 0 lies behind index 1 on the canvas. With one screen already there, a push on top
// expects index 1 and a push behind expects index 0.
struct PushCase {
    const char* name;
    bool pushBehind;
    bool disablePreviousScreen;
    int newSiblingIndex;
    bool previousActive;
};

class PushTest : public ScreenManagerTest, public ::testing::WithParamInterface<PushCase> {};

// Pushing behind changes only the order on the canvas. The new screen is the top of the stack and
// the current screen in all three cases, even when the old one is drawn over it.
TEST_P(PushTest, TheCoveredScreenStaysOnTheStack) {
    const PushCase& c = GetParam();
    Screen* start = m_manager->PushScreen(m_start, false, false);
    Screen* shop = m_manager->PushScreen(m_shop, c.pushBehind, c.disablePreviousScreen);
    EXPECT_EQ(Stack(), (std::vector<Screen*>{start, shop}));
    EXPECT_EQ(m_manager->GetCurrentScreen(), shop);
    EXPECT_EQ(shop->transform()->GetSiblingIndex(), c.newSiblingIndex);
    EXPECT_TRUE(shop->gameObject()->activeSelf());
    EXPECT_EQ(start->gameObject()->activeSelf(), c.previousActive);
}

// The last argument turns the case's name into the test's name. GoogleTest accepts only letters,
// digits and underscores there, and each name must be unique within the suite.
INSTANTIATE_TEST_SUITE_P(Flags, PushTest,
                         ::testing::Values(PushCase{"OnTop", false, false, 1, true},
                                           PushCase{"Behind", true, false, 0, true},
                                           PushCase{"DisablingThePrevious", false, true, 1, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ScreenManagerTest, ReplaceTakesTheTopsPlaceAndDestroysIt) {
    Screen* start = m_manager->PushScreen(m_start, false, false);
    Screen* shop = m_manager->PushScreen(m_shop, false, false);
    // The reference turns false once the screen is destroyed. The plain pointer cannot tell, so it
    // is used only until the next frame runs.
    const engine::Ref<Screen> replaced(shop);

    Screen* other = m_manager->ReplaceScreen(m_other, true);
    // The stack drops the shop at once, but its object stays under the canvas until a frame has
    // run. With the start screen at index 0, the new screen goes to 1 and pushes the leaving shop
    // up to 2.
    EXPECT_EQ(Stack(), (std::vector<Screen*>{start, other}));
    EXPECT_EQ(other->transform()->GetSiblingIndex(), 1) << "behind the leaving screen";
    EXPECT_EQ(shop->transform()->GetSiblingIndex(), 2);
    RunFrames(1);
    EXPECT_FALSE(replaced);
    EXPECT_TRUE(m_sdkLog.Contains("GAME_CORE MESSAGE :: destroy ShopScreen(Clone)"));
}

// With nothing to replace the call acts as a push, and the request to go behind the leaving screen
// has no effect.
TEST_F(ScreenManagerTest, ReplaceOnAnEmptyStackPushes) {
    Screen* start = m_manager->ReplaceScreen(m_start, true);
    EXPECT_EQ(Stack(), (std::vector<Screen*>{start}));
    EXPECT_TRUE(start->gameObject()->activeSelf());
}

// PushScreen and ReplaceScreen would refuse the start template here because it is on the stack.
// Replacing the whole stack accepts it, since the old copy is leaving. That copy is inactive under
// the shop and must be destroyed all the same.
TEST_F(ScreenManagerTest, ReplaceAllScreensMayBringATemplateBackAndDestroysEveryOldScreen) {
    const engine::Ref<Screen> oldStart(m_manager->PushScreen(m_start, false, false));
    const engine::Ref<Screen> shop(m_manager->PushScreen(m_shop, false, true));

    Screen* newStart = m_manager->ReplaceAllScreens("Prefabs/Screens/StartScreen");
    ASSERT_NE(newStart, nullptr);
    // Compared before a frame runs, while the old screen still exists, so the new one cannot have
    // been given the same address.
    EXPECT_NE(newStart, oldStart.Get());
    EXPECT_EQ(Stack(), (std::vector<Screen*>{newStart}));
    RunFrames(1);
    EXPECT_FALSE(oldStart);
    EXPECT_FALSE(shop);
}

struct LevelCase {
    const char* name;
    int stackLevel;
    std::vector<int> kept;       // indices of the first three screens still on the stack, bottom first
    std::vector<int> destroyed;  // indices of the first three screens destroyed
};

class ReplaceAtLevelTest : public ScreenManagerTest, public ::testing::WithParamInterface<LevelCase> {};

// The level is the number of screens kept, counted from the bottom. With start, other and shop on
// the stack, level 1 keeps start and destroys other and shop. Levels 3 and 7 both keep all three,
// so a level above the count acts like the count.
TEST_P(ReplaceAtLevelTest, EveryScreenFromTheLevelUpLeaves) {
    const LevelCase& c = GetParam();
    // This template shares its class with m_other but has its own path. At levels 3 and 7 two
    // OtherScreen objects are on the stack together, so the class alone is no ground for refusal.
    const auto newScreen =
        AnimatedScreen<OtherScreen>("Prefabs/Screens/Animated", MakeTransition("Intro", ""),
                                    {{engine::FullTypeName(typeid(ShopScreen)), MakeTransition("IntroFromShop", "")}});
    const std::vector<engine::Ref<Screen>> first = {m_manager->PushScreen(m_start, false, false),
                                                    m_manager->PushScreen(m_other, false, false),
                                                    m_manager->PushScreen(m_shop, false, false)};

    Screen* replacement = m_manager->ReplaceScreenAtStackLevel(newScreen, c.stackLevel);
    ASSERT_NE(replacement, nullptr);
    // Recording can begin after the replacement call because the intro state is entered only when
    // the next frame runs.
    RecordStates(replacement);
    RunFrames(1);

    std::vector<Screen*> expected;
    for (const int index : c.kept) expected.push_back(first[static_cast<std::size_t>(index)].Get());
    expected.push_back(replacement);
    EXPECT_EQ(Stack(), expected);
    for (const int index : c.destroyed) EXPECT_FALSE(first[static_cast<std::size_t>(index)]) << index;
    EXPECT_EQ(m_states, (std::vector<std::string>{"Animated(Clone):IntroFromShop"}))
        << "the intro plays against the old top, whether it left or not";
}

INSTANTIATE_TEST_SUITE_P(Levels, ReplaceAtLevelTest,
                         ::testing::Values(LevelCase{"Zero", 0, {}, {0, 1, 2}}, LevelCase{"One", 1, {0}, {1, 2}},
                                           LevelCase{"TheCount", 3, {0, 1, 2}, {}},
                                           LevelCase{"AboveTheCount", 7, {0, 1, 2}, {}}),
                         [](const auto& info) { return std::string(info.param.name); });

// Too high a level is accepted as a push, but a negative one is an error: the call returns null,
// logs the level and leaves the stack as it was.
TEST_F(ScreenManagerTest, ANegativeStackLevelIsRefused) {
    Screen* start = m_manager->PushScreen(m_start, false, false);
    EXPECT_EQ(m_manager->ReplaceScreenAtStackLevel(m_shop, -1), nullptr);
    EXPECT_EQ(Stack(), (std::vector<Screen*>{start}));
    EXPECT_TRUE(m_sdkLog.Contains("stack level -1 is negative"));
}

TEST_F(ScreenManagerTest, PopBringsTheCoveredScreenBackAndEmptiesTheStackAtTheEnd) {
    Screen* start = m_manager->PushScreen(m_start, false, false);
    const engine::Ref<Screen> shop(m_manager->PushScreen(m_shop, false, true));
    ASSERT_FALSE(start->gameObject()->activeSelf());

    // PopScreen returns the screen that is now on top, not the one that left, and makes it active
    // again if the push had disabled it.
    EXPECT_EQ(m_manager->PopScreen(), start);
    EXPECT_TRUE(start->gameObject()->activeSelf());
    RunFrames(1);
    EXPECT_FALSE(shop);

    const engine::Ref<Screen> last(start);
    // Popping the last screen succeeds and still returns null, just as popping an empty stack
    // does. A caller who must tell the two apart has to look at the stack count first.
    EXPECT_EQ(m_manager->PopScreen(), nullptr);
    EXPECT_EQ(m_manager->GetScreenStackCount(), 0);
    RunFrames(1);
    EXPECT_FALSE(last);
}

// The push at the end shows that the failed pop left the manager usable.
TEST_F(ScreenManagerTest, PoppingAnEmptyStackIsLoggedAndChangesNothing) {
    EXPECT_EQ(m_manager->PopScreen(), nullptr);
    EXPECT_TRUE(m_sdkLog.Contains("PopScreen on an empty screen stack"));
    Screen* start = m_manager->PushScreen(m_start, false, false);
    EXPECT_EQ(Stack(), (std::vector<Screen*>{start}));
}

TEST_F(ScreenManagerTest, TheBackControlAndTheBackdropPopTheStack) {
    Screen* start = m_manager->PushScreen(m_start, false, false);
    m_manager->PushScreen(m_shop, false, false)->OnBackPressed();
    EXPECT_EQ(Stack(), (std::vector<Screen*>{start}));
    // No frame runs between the pop and this push of the same template. A leaving screen therefore
    // stops counting as being on the stack at once, even if its object still exists.
    m_manager->PushScreen(m_shop, false, false)->OnBlackClicked();
    EXPECT_EQ(Stack(), (std::vector<Screen*>{start}));
}

// A screen that writes what the swap does to it into the shared list.
class RecordingScreen : public Screen {
public:
    // Borrowed from the test and null until the test sets it. What happens inside the PushScreen
    // call that makes the screen goes unrecorded, since the test has no pointer to the screen
    // before that call returns.
    std::vector<std::string>* m_record = nullptr;

    void PreLoad() override { Note(std::string("PreLoad, active ") + (gameObject()->activeSelf() ? "yes" : "no")); }
    // The note is taken first, then the base class does the real loading. The callback has to be
    // passed on, or the caller would not hear that loading is done.
    void Load(Screen* prevScreen, Callback onLoad) override {
        Note("Load after " + (prevScreen ? prevScreen->name() : std::string("none")));
        Screen::Load(prevScreen, std::move(onLoad));
    }

protected:
    void OnEnable() override { Note("OnEnable"); }
    void OnDisable() override { Note("OnDisable"); }

private:
    void Note(const std::string& what) const {
        if (m_record) m_record->push_back(name() + " " + what);
    }
};
class RecordingScreenA : public RecordingScreen {};
class RecordingScreenB : public RecordingScreen {};

class SwapOrderTest : public ScreenManagerTest {
protected:
    // Outlives the screens, which write into it until the engine stops.
    std::vector<std::string> m_record;
    // Puts the manager's log line about a destruction into the same list as the screens' own
    // notes, so that their order can be compared. The line is cut to start at "destroy", which
    // drops the prefix in front of it.
    ZRCore::Subscription m_destroyLines =
        ZRCore::Debugging::Debugger::LineWritten().Subscribe([this](const std::string& line) {
            if (line.find(":: destroy") != std::string::npos) m_record.push_back(line.substr(line.find("destroy")));
        });
};

TEST_F(SwapOrderTest, TheSwapBringsTheNewScreenInBeforeTheLeavingOneGoes) {
    auto* a = static_cast<RecordingScreen*>(m_manager->PushScreen(PlainScreen<RecordingScreenA>("A"), false, false));
    a->m_record = &m_record;
    auto* b = static_cast<RecordingScreen*>(m_manager->PushScreen(PlainScreen<RecordingScreenB>("B"), false, true));
    b->m_record = &m_record;
    // Pushing B disabled A, which by then was already writing to the list. Clearing it leaves just
    // the events of the pop.
    m_record.clear();

    // The covered screen is prepared while still inactive, then enabled, then loaded with the
    // leaving screen as its predecessor, and only after that is the leaving screen destroyed. The
    // list is compared without running a frame, so all four steps happen within PopScreen.
    m_manager->PopScreen();
    EXPECT_EQ(m_record, (std::vector<std::string>{"A(Clone) PreLoad, active no", "A(Clone) OnEnable",
                                                  "A(Clone) Load after B(Clone)", "destroy B(Clone)"}));
}

// The intros here start without a wait. An outro takes 0.5 s and the stay after it 0.25 s, so a
// leaving screen lives for about 0.75 s.
class ScreenTransitionTest : public ScreenManagerTest {
protected:
    // Generic "Intro" and "Outro"; against a shop screen "IntroFromShop" and "OutroToShop". The
    // entry with empty text comes first and never matches.
    engine::TemplateRef m_animated = AnimatedScreen<StartScreen>(
        "Prefabs/Screens/AnimatedStart", MakeTransition("Intro", "Outro", 0.0f, 0.25f),
        {{"", MakeTransition("Idle", "Idle")},
         {engine::FullTypeName(typeid(ShopScreen)), MakeTransition("IntroFromShop", "OutroToShop", 0.0f, 0.25f)}});
};

struct NeighbourCase {
    const char* name;
    const char* neighbour;  // template path pushed first; none for an empty stack
    const char* intro;
};

class IntroChoiceTest : public ScreenTransitionTest, public ::testing::WithParamInterface<NeighbourCase> {};

// The screen that is on top when the push happens decides the intro. Over a shop the type name
// matches and "IntroFromShop" plays; over another class, or with no screen below, the generic
// "Intro" does.
TEST_P(IntroChoiceTest, TheIntroDependsOnTheScreenCoveredOrReplaced) {
    const NeighbourCase& c = GetParam();
    if (c.neighbour) m_manager->PushScreen(c.neighbour, false, false);
    Screen* screen = m_manager->PushScreen(m_animated, false, false);
    RecordStates(screen);
    RunFrames(1);
    EXPECT_EQ(m_states, (std::vector<std::string>{std::string("AnimatedStart(Clone):") + c.intro}));
}

INSTANTIATE_TEST_SUITE_P(Neighbours, IntroChoiceTest,
                         ::testing::Values(NeighbourCase{"EmptyStack", nullptr, "Intro"},
                                           NeighbourCase{"OverAShop", "Prefabs/Screens/ShopScreen", "IntroFromShop"},
                                           NeighbourCase{"OverAnotherScreen", "Prefabs/Screens/OtherScreen", "Intro"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ScreenTransitionTest, ALeavingScreenIsDestroyedAfterItsOutroAndItsStay) {
    Screen* screen = m_manager->PushScreen(m_animated, false, false);
    // One second lets the 0.5 s intro finish before recording starts, so the list can hold only
    // what happens on leaving.
    RunFor(1.0f);
    const engine::Ref<Screen> leaving(screen);
    RecordStates(screen);

    m_manager->ReplaceScreen(m_shop, false);
    // At 0.6 s the outro is over but the stay is not, as the screen is due to go at 0.75 s. The
    // further 0.3 s brings the time to 0.9 s, when it must be gone.
    RunFor(STATE_SECONDS + 0.1f);
    EXPECT_EQ(m_states, (std::vector<std::string>{"AnimatedStart(Clone):OutroToShop"}));
    EXPECT_TRUE(leaving) << "stays alive 0.25 s after its outro";
    RunFor(0.3f);
    EXPECT_FALSE(leaving);
}

TEST_F(ScreenTransitionTest, AScreenDeactivatedUnderAnotherLeavesWithoutItsOutro) {
    const engine::Ref<Screen> covered(m_manager->PushScreen(m_animated, false, false));
    m_manager->PushScreen(m_other, false, true);
    m_manager->ReplaceAllScreens(m_shop);
    // 0.3 s is shorter than the 0.5 s outro, so a screen that waited for its outro would still
    // exist. It is longer than the 0.25 s stay, so the test leaves open whether the stay applies
    // here.
    RunFor(0.3f);
    EXPECT_FALSE(covered) << "an inactive screen can play no outro, so it must not wait for one";
}

struct WaitCase {
    const char* name;
    bool unloadDuringTheWait;
    int introsDone;
};

class DelayedIntroTest : public ScreenManagerTest, public ::testing::WithParamInterface<WaitCase> {};

// Loads and unloads the screen directly, without the manager, so that Unload can fall inside the
// wait. The intro is due after 1.0 s and lasts 0.5 s. Unloading at 0.5 s must cancel it, and the
// further 2 s leave ample time for an intro that was not cancelled to show up.
TEST_P(DelayedIntroTest, AnIntroWaitingToStartIsSkippedOnceTheScreenUnloads) {
    const WaitCase& c = GetParam();
    const auto delayed = AnimatedScreen<StartScreen>("Prefabs/Screens/Delayed", MakeTransition("Intro", "", 1.0f));
    Screen* screen = engine::Object::Instantiate<Screen>(delayed, m_canvas->transform());
    RunFrames(1);  // the animator enters its first state
    RecordStates(screen);
    int introsDone = 0;
    screen->Load(nullptr, [&introsDone](Screen*) { ++introsDone; });
    RunFor(0.5f);
    if (c.unloadDuringTheWait) screen->Unload(nullptr, {});
    RunFor(2.0f);
    EXPECT_EQ(introsDone, c.introsDone);
    // The template has no outro, so unloading adds no state. The list holds just the intro when it
    // played and nothing when it was skipped.
    EXPECT_EQ(m_states.size(), static_cast<std::size_t>(c.introsDone));
}

INSTANTIATE_TEST_SUITE_P(Waits, DelayedIntroTest,
                         ::testing::Values(WaitCase{"PlaysAfterTheWait", false, 1},
                                           WaitCase{"UnloadedDuringTheWait", true, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// Three ways to fail: an unknown path, a template whose object has no screen, and a missing root
// canvas. Each returns null, logs its cause and leaves the stack alone. ReplaceAllScreens in
// particular must not remove the old screens before it has a new one.
TEST_F(ScreenManagerTest, ATemplateThatCannotMakeAScreenChangesNothing) {
    Screen* start = m_manager->PushScreen(m_start, false, false);
    const auto noScreen = engine::TemplateRegistry::Register("Prefabs/Screens/Empty", [](engine::GameObject&) {});

    EXPECT_EQ(m_manager->PushScreen("Prefabs/Screens/Missing", false, false), nullptr);
    EXPECT_EQ(m_manager->ReplaceScreen(noScreen, false), nullptr);
    m_manager->SetRootCanvas(nullptr);
    EXPECT_EQ(m_manager->ReplaceAllScreens(m_shop), nullptr);
    RunFrames(1);

    EXPECT_EQ(Stack(), (std::vector<Screen*>{start}));
    // Only the start screen is left, so the object made from the empty template must not stay
    // behind under the canvas.
    EXPECT_EQ(m_canvas->transform()->childCount(), 1);
    EXPECT_TRUE(m_sdkLog.Contains("no screen template at 'Prefabs/Screens/Missing'"));
    EXPECT_TRUE(m_sdkLog.Contains("Prefabs/Screens/Empty has no screen"));
    EXPECT_TRUE(m_sdkLog.Contains("no root canvas for Prefabs/Screens/ShopScreen"));
}

TEST_F(ScreenManagerTest, TheCanvasResolutionIsItsRectangle) {
    engine::Screen::SetResolution(1080, 1920);
    // A screen-space root canvas covers the whole screen.
    EXPECT_EQ(m_manager->GetCanvasResolution(), engine::Vector2(1080.0f, 1920.0f));
    m_manager->SetRootCanvas(nullptr);
    // Without a canvas the result is a default vector, so callers have to expect that before they
    // divide by it.
    EXPECT_EQ(m_manager->GetCanvasResolution(), engine::Vector2());
}

}  // namespace
}  // namespace ZRUserInterface
