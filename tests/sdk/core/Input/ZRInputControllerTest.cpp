#include <functional>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "sdk/ads/AdEvents.h"
#include "sdk/core/Events/CoreEvents.h"
#include "sdk/core/Input/ZRInputController.h"
#include "sdk/core/Interface/CoreInputInterface.h"
#include "sdk/core/UI/PopUpBase.h"
#include "tests/sdk/core/UI/CoreUITestBase.h"

namespace ZRCore::Input {
namespace {

using engine::Vector2;
using ZRAds::Ads::AdEvents;

class ListedPopUp : public UI::PopUpBase {};
class DerivedFromListedPopUp : public ListedPopUp {};
class UnlistedPopUp : public UI::PopUpBase {};

// The controller on its object, over the core canvas on which pop-ups are shown.
class ZRInputControllerTest : public zrtest::CoreUITestBase {
protected:
    void Start(int maxFingerCount, bool stopInputDuringAds = true) {
        auto* inputInterface = engine::GameObject::Create("Boot")->AddComponent<Interface::CoreInputInterface>();
        inputInterface->SetMaxFingerCount(maxFingerCount);
        inputInterface->SetStopInputDuringAds(stopInputDuringAds);
        inputInterface->SetPopUpsToStopInput({typeid(ListedPopUp)});
        m_controller = engine::GameObject::Create("ZRInputController")->AddComponent<ZRInputController>();
        m_controller->Initialise(*inputInterface);
    }

    // "D" went down, "H" pressed, "U" went up this frame, in that order; empty for none.
    [[nodiscard]] std::string Flags(int fingerIndex) const {
        return std::string(m_controller->GetMouseButtonDown(fingerIndex) ? "D" : "") +
               (m_controller->GetMouseButton(fingerIndex) ? "H" : "") +
               (m_controller->GetMouseButtonUp(fingerIndex) ? "U" : "");
    }

    ZRInputController* m_controller = nullptr;
};

// One frame: what the host does with the fingers before it, then the flags of every finger index.
struct Frame {
    std::function<void()> host;
    std::vector<std::string> flags;
};

struct FingerCase {
    const char* name;
    int maxFingerCount;
    std::vector<Frame> frames;
};

void Press(int fingerId) { engine::Input::PressFinger(fingerId, Vector2{10.0f * static_cast<float>(fingerId), 20.0f}); }
void Move(int fingerId) { engine::Input::MoveFinger(fingerId, Vector2{1.0f, 1.0f}); }
void Release(int fingerId) { engine::Input::ReleaseFinger(fingerId); }

class FingerIndexTest : public ZRInputControllerTest, public ::testing::WithParamInterface<FingerCase> {};

TEST_P(FingerIndexTest, FingersKeepTheirIndexAndFreedIndicesAreReusedInOrder) {
    const FingerCase& c = GetParam();
    Start(c.maxFingerCount);
    for (std::size_t frame = 0; frame < c.frames.size(); ++frame) {
        c.frames[frame].host();
        RunFrames(1);
        for (std::size_t index = 0; index < c.frames[frame].flags.size(); ++index)
            EXPECT_EQ(Flags(static_cast<int>(index)), c.frames[frame].flags[index])
                << "frame " << frame << ", finger index " << index;
    }
}

std::vector<FingerCase> FingerCases() {
    return {
        {"TwoFingersThenAThirdTakesTheFreedIndex",
         2,
         {{[] { Press(5); }, {"DH", ""}},
          {[] { Press(7); }, {"H", "DH"}},
          {[] { Release(5); }, {"U", "H"}},
          {[] { Press(9); }, {"DH", "H"}},
          {[] { engine::Input::CancelFinger(7); }, {"H", "U"}}}},
        {"AFingerBeyondTheCountIsIgnoredUntilItLifts",
         1,
         {{[] { Press(1); }, {"DH"}},
          {[] { Press(2); }, {"H"}},
          {[] { Release(1); }, {"U"}},
          {[] { Move(2); }, {""}},
          {[] { Release(2); }, {""}},
          {[] { Press(3); }, {"DH"}}}},
        {"IndicesComeBackInTheOrderTheyWereFreed",
         3,
         {{[] {
               for (const int fingerId : {1, 2, 3}) Press(fingerId);
           },
           {"DH", "DH", "DH"}},
          {[] { Release(3); }, {"H", "H", "U"}},
          {[] { Release(1); }, {"U", "H", ""}},
          {[] { Press(4); }, {"", "H", "DH"}},
          {[] { Press(5); }, {"DH", "H", "H"}}}},
    };
}

INSTANTIATE_TEST_SUITE_P(Fingers, FingerIndexTest, ::testing::ValuesIn(FingerCases()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ZRInputControllerTest, APositionIsThatOfTheFingerHoldingTheIndex) {
    Start(2);
    Press(4);
    Press(6);
    RunFrames(1);
    engine::Input::MoveFinger(6, Vector2{300.0f, 400.0f});
    RunFrames(1);
    EXPECT_EQ(m_controller->GetMousePosition(0), engine::Vector3(40.0f, 20.0f, 0.0f));
    EXPECT_EQ(m_controller->GetMousePosition(1), engine::Vector3(300.0f, 400.0f, 0.0f));

    Release(4);
    Release(6);
    RunFrames(2);
    EXPECT_EQ(m_controller->GetMousePosition(0), engine::Vector3()) << "no finger touches any more";
}

TEST_F(ZRInputControllerTest, AnInvalidFingerIndexIsLoggedAndAnswersFalse) {
    Start(2);
    Press(0);
    RunFrames(1);
    EXPECT_FALSE(m_controller->GetMouseButton(5));
    EXPECT_FALSE(m_controller->GetMouseButtonDown(-1));
    EXPECT_TRUE(m_sdkLog.Contains("Finger Index is not valid: 5"));
    EXPECT_TRUE(m_sdkLog.Contains("Finger Index is not valid: -1"));
}

// What withholds input, and what gives it back.
struct WithholdCase {
    const char* name;
    bool stopInputDuringAds;
    std::function<void()> block;
    bool withheld;
    std::function<void()> release;  // none: nothing is done
};

template <typename T>
void Show(std::string path) {
    UI::PopUpBase::ShowPopup<T>(
        engine::TemplateRegistry::Register(std::move(path), [](engine::GameObject& root) { root.AddComponent<T>(); }));
}

void CloseEveryPopUp() {
    for (auto* popUp : engine::Object::FindObjectsOfType<UI::PopUpBase>()) popUp->Close(false);
}

class WithholdTest : public ZRInputControllerTest, public ::testing::WithParamInterface<WithholdCase> {};

TEST_P(WithholdTest, EveryQueryFollowsTheBlockers) {
    const WithholdCase& c = GetParam();
    Start(1, c.stopInputDuringAds);
    Press(0);
    RunFrames(1);
    c.block();
    RunFrames(1);
    EXPECT_EQ(Flags(0), c.withheld ? "" : "H");
    if (!c.release) return;
    c.release();
    RunFrames(1);
    EXPECT_EQ(Flags(0), "H");
}

INSTANTIATE_TEST_SUITE_P(
    Blockers, WithholdTest,
    ::testing::Values(
        WithholdCase{"ListedPopUpUntilItCloses", true, [] { Show<ListedPopUp>("Tests/Listed"); }, true,
                     CloseEveryPopUp},
        WithholdCase{"UnlistedPopUp", true, [] { Show<UnlistedPopUp>("Tests/Unlisted"); }, false, nullptr},
        WithholdCase{"PopUpDerivedFromAListedClass", true, [] { Show<DerivedFromListedPopUp>("Tests/Derived"); }, false,
                     nullptr},
        WithholdCase{"AdAboutToShowUntilShown", true, [] { AdEvents::AdStartedShow().Invoke(); }, true,
                     [] { AdEvents::AdShown().Invoke("Location"); }},
        WithholdCase{"AdAboutToShowUntilItFails", true, [] { AdEvents::AdStartedShow().Invoke(); }, true,
                     [] { AdEvents::AdFailedShow().Invoke(); }},
        WithholdCase{"AdAboutToShowUntilAnyPopUpCloses", true,
                     [] {
                         Show<UnlistedPopUp>("Tests/Unlisted");
                         AdEvents::AdStartedShow().Invoke();
                     },
                     true, CloseEveryPopUp},
        WithholdCase{"AdWhenNotStoppingForAds", false, [] { AdEvents::AdStartedShow().Invoke(); }, false, nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ZRInputControllerTest, AShownAdResetsThePointerAxesForTheRestOfTheFrame) {
    Start(1);
    Press(0);
    RunFrames(1);
    engine::Input::MoveFinger(0, Vector2{20.0f, 20.0f});
    RunFrames(1);
    ASSERT_FLOAT_EQ(engine::Input::GetAxis("Mouse X"), 2.0f);

    AdEvents::AdShown().Invoke("Location");
    EXPECT_FLOAT_EQ(engine::Input::GetAxis("Mouse X"), 0.0f);
    engine::Input::MoveFinger(0, Vector2{30.0f, 20.0f});
    RunFrames(1);
    EXPECT_FLOAT_EQ(engine::Input::GetAxis("Mouse X"), 1.0f);
}

TEST_F(ZRInputControllerTest, ADestroyedControllerHearsNoMoreEvents) {
    const auto subscribers = [] {
        return std::vector<std::size_t>{AdEvents::AdStartedShow().SubscriberCount(),
                                        AdEvents::AdShown().SubscriberCount(),
                                        AdEvents::AdFailedShow().SubscriberCount(),
                                        Events::CoreEvents::PopupShown().SubscriberCount(),
                                        Events::CoreEvents::PopupClosed().SubscriberCount()};
    };
    const std::vector<std::size_t> before = subscribers();
    Start(1);
    ASSERT_NE(subscribers(), before);

    engine::Object::Destroy(m_controller->gameObject());
    RunFrames(1);
    EXPECT_EQ(subscribers(), before);
    // Under the sanitizer a handler left behind would reach the freed controller here.
    AdEvents::AdStartedShow().Invoke();
    AdEvents::AdShown().Invoke("Location");
    Events::CoreEvents::SendPopupClosedEvent(nullptr);
}

}  // namespace
}  // namespace ZRCore::Input
