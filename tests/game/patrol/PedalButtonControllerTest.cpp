/*
 * Drives the accelerator pedal through pointer calls, touch input and gameplay events, and checks
 * when it is shown, how its alpha moves and when it raises its pressed and released events. The
 * first fixture sends the scanner's events by hand and counts the pedal's events with two
 * subscriptions; the last test puts a real scanner beside the pedal. On a level that allows the
 * pedal, it stays hidden until a patrol let-go, so the tests send one before they press.
 */
#include <gtest/gtest.h>

#include "game/events/GameplayEvents.h"
#include "game/patrol/PedalButtonController.h"
#include "game/save/BucketGameplay.h"
#include "kit/ObjectCustomisation/ObjectCustomisationEvents.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "tests/game/patrol/ScannerFixture.h"
#include "tests/game/progression/PatrolProgressFixture.h"

namespace {

class PedalButtonControllerTest : public zrtest::PatrolProgressFixture {
protected:
    // The pedal on a level where the player may interact, past its first frame.
    void MakePedal(int level) {
        // Settings and level are in place before the pedal exists, so its first frame already sees
        // them.
        StartWithSettings(PROGRESSION);
        Progress().OverrideLevel(level);
        m_pedalObject = engine::GameObject::Create("Pedal");
        auto* canvasGroup = m_pedalObject->AddComponent<engine::ui::CanvasGroup>();
        m_hand = engine::GameObject::Create("Hand");
        m_pedal = m_pedalObject->AddComponent<PedalButtonController>();
        m_pedal->SetVisuals(canvasGroup, nullptr, m_hand);
        RunFrames(1);
    }
    void LetGo() const { GameplayEvents::SendUIButtonPressEvent(PlayerChoice::LET_GO, MinigameType::PATROL); }
    // Calls the handler directly and leaves Input untouched, so no finger is down afterwards and
    // the pedal stays held until something like TapElsewhere supplies a release.
    void Press() const { m_pedal->OnPointerDown({}); }
    // A finger down and up somewhere on the screen.
    static void TapElsewhere() {
        engine::Input::PressFinger(0, {10.0f, 10.0f});
        // The frame between down and up lets the press be seen on its own before the release
        // arrives.
        RunFrames(1);
        engine::Input::ReleaseFinger(0);
        RunFrames(1);
    }
    [[nodiscard]] bool Shown() const { return m_pedalObject->activeSelf(); }

    engine::GameObject* m_pedalObject = nullptr;
    engine::GameObject* m_hand = nullptr;
    PedalButtonController* m_pedal = nullptr;
    int m_pressed = 0;
    int m_released = 0;
    // The subscriptions are declared after the counters they write to, so they are destroyed first
    // and never touch a dead counter.
    ZRCore::Subscription m_pressedSub = GameplayEvents::AcceleratorPressed().Subscribe([this] { ++m_pressed; });
    ZRCore::Subscription m_releasedSub = GameplayEvents::AcceleratorReleased().Subscribe([this] { ++m_released; });
};

TEST_F(PedalButtonControllerTest, TheFirstLevelNeverShowsThePedal) {
    MakePedal(0);
    EXPECT_FALSE(Shown());
    LetGo();
    EXPECT_FALSE(Shown());
}

TEST_F(PedalButtonControllerTest, AFirstLetGoShowsThePedalAndTheJoystickFadesIt) {
    MakePedal(1);
    EXPECT_FALSE(Shown());
    // The right choice from the wrong minigame, so a pedal that looked at the choice alone would
    // show here.
    GameplayEvents::SendUIButtonPressEvent(PlayerChoice::LET_GO, MinigameType::INTERROGATION);
    EXPECT_FALSE(Shown()) << "only a let-go in the patrol";
    LetGo();
    ASSERT_TRUE(Shown());
    // Catches the fade midway: after a quarter of a second alpha is near one half, with the
    // tolerance absorbing frame steps.
    RunFor(0.25f);
    EXPECT_NEAR(m_pedal->SavedAlpha(), 0.5f, 0.05f);

    m_pedal->ControlStart();
    RunFor(0.5f);
    // Compared exactly, so the fade has to land on its end value and not merely come close.
    EXPECT_EQ(m_pedal->SavedAlpha(), 0.0f);
    m_pedal->ControlStop();
    RunFor(1.0f);
    EXPECT_EQ(m_pedal->SavedAlpha(), 1.0f);
}

TEST_F(PedalButtonControllerTest, APressHoldsUntilAnyPrimaryPointerRelease) {
    MakePedal(1);
    LetGo();
    Press();
    Press();
    EXPECT_EQ(m_pressed, 1) << "a second press while held is ignored";
    EXPECT_TRUE(m_pedal->IsPressed());
    EXPECT_TRUE(BucketGameplay::GetPedalFtue(false));
    EXPECT_FALSE(m_hand->activeSelf());
    // Time alone does not release the pedal; it takes a pointer release, even one far from the
    // pedal.
    RunFor(1.0f);
    EXPECT_EQ(m_released, 0);

    TapElsewhere();
    EXPECT_EQ(m_released, 1);
    EXPECT_FALSE(m_pedal->IsPressed());
    Press();
    EXPECT_EQ(m_pressed, 2);
}

TEST_F(PedalButtonControllerTest, AScanHidesAHeldPedalUntilTheSecondStopAndItStaysHeld) {
    MakePedal(1);
    LetGo();
    Press();
    GameplayEvents::SendScannerStarted();
    // The scan raises the released event while IsPressed stays true, so the event count and the
    // held flag part ways here.
    EXPECT_EQ(m_released, 1);
    EXPECT_FALSE(Shown());
    EXPECT_TRUE(m_pedal->IsPressed());

    GameplayEvents::SendScannerStoppedEvent();
    EXPECT_FALSE(Shown()) << "the first stop only clears the scan";
    GameplayEvents::SendScannerStoppedEvent();
    ASSERT_TRUE(Shown());
    EXPECT_EQ(m_pedal->SavedAlpha(), 0.0f) << "the fade starts again from nothing";

    TapElsewhere();
    // One press has now led to two released events, the first from the scan and the second from
    // the finger. Listeners cannot assume that the two events come in pairs.
    EXPECT_EQ(m_released, 2);
    EXPECT_FALSE(m_pedal->IsPressed());
}

TEST_F(PedalButtonControllerTest, OpeningTheShopReleasesAHeldPedal) {
    MakePedal(1);
    LetGo();
    ZRGameplay::ObjectCustomisationEvents::SendObjectCustomisationScreenShown(true);
    EXPECT_EQ(m_released, 0) << "nothing to release";
    Press();
    // The same event with false is the shop closing, which must not release the pedal.
    ZRGameplay::ObjectCustomisationEvents::SendObjectCustomisationScreenShown(false);
    EXPECT_TRUE(m_pedal->IsPressed());
    ZRGameplay::ObjectCustomisationEvents::SendObjectCustomisationScreenShown(true);
    EXPECT_EQ(m_released, 1);
    EXPECT_FALSE(m_pedal->IsPressed());
}

// The pedal with the real scanner: holding it parks the scanner, and a scan hides the pedal until
// the scanner's stop, which tells it twice.
class PedalWithScannerTest : public zrtest::ScannerFixture {
protected:
    static constexpr int PRIMARY = 0;
};

TEST_F(PedalWithScannerTest, ThePedalParksTheScannerAndAScanHidesThePedalUntilTheScannerStops) {
    Progress().OverrideLevel(1);
    BringToSearching();
    engine::GameObject* pedalObject = engine::GameObject::Create("Pedal");
    auto* pedal = pedalObject->AddComponent<PedalButtonController>();
    // This pedal has no hand object, and the press below must work without one.
    pedal->SetVisuals(pedalObject->AddComponent<engine::ui::CanvasGroup>(), nullptr, nullptr);
    RunFrames(1);
    GameplayEvents::SendUIButtonPressEvent(PlayerChoice::LET_GO, MinigameType::PATROL);  // the scanner ignores it
    ASSERT_TRUE(pedalObject->activeSelf());

    pedal->OnPointerDown({});
    // The scanner takes a fade to change state, so the check waits a little longer than that.
    RunFor(FADE_TIME + 0.1f);
    EXPECT_EQ(m_scanner->CurrentState(), States::WAITING);
    engine::Input::PressFinger(PRIMARY, {10.0f, 10.0f});
    RunFrames(1);
    engine::Input::ReleaseFinger(PRIMARY);
    RunFor(FADE_TIME + 0.1f);
    EXPECT_FALSE(pedal->IsPressed());
    EXPECT_EQ(m_scanner->CurrentState(), States::SEARCHING);

    GameplayEvents::SendScannerStarted();  // as a scan's start raises it
    EXPECT_FALSE(pedalObject->activeSelf());
    m_scanner->StopScanningCar({});
    // Both stops have to arrive within this wait, since the first one alone leaves the pedal
    // hidden.
    RunFor(INTRO_TIME + 0.1f);
    EXPECT_TRUE(pedalObject->activeSelf()) << "shown again on the scan's second stop";
}

}  // namespace
