// The helicopter chase's screen and its tutorial overlay: the crosshair fill, the road-block
// button once the crosshair is full and the continue once the suspect is caught; the overlay's hint
// with the screen and its exit at the first crosshair update.

#include <string>

#include <gtest/gtest.h>

#include "game/events/GameplayEvents.h"
#include "game/screens/GameScreenManager.h"
#include "game/screens/helicopter/PoliceChaseScreen.h"
#include "game/screens/helicopter/PoliceChaseScreenTemplate.h"
#include "game/screens/helicopter/VIPFTUEDisplay.h"
#include "game/screens/helicopter/VIPFTUEDisplayTemplate.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Template.h"
#include "platform/engine/Transform.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::GameObject;

// Opens the screen straight from its template, without the game flow, and drives it by sending
// gameplay events. m_roadBlocks counts how often the screen announces the end of the chase.
class PoliceChaseScreenTest : public zrtest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        PoliceChaseScreenTemplate::Register();
        VIPFTUEDisplayTemplate::Register();
        m_ended = GameplayEvents::PoliceChaseEnded().Subscribe([this] { ++m_roadBlocks; });
    }
    void OpenScreen() {
        // The template is looked up under the directory the screen manager gives for this screen,
        // so the test follows that mapping.
        m_screen = engine::Object::Instantiate(engine::TemplateRegistry::Find(
            GameScreenManager::GetScreenDir(GameScreenManager::ScreenID::POLICE_CHASE_SCREEN)));
        RunFrames(1);
    }
    // Finds inactive parts too, which the checks for hidden parts need. A wrong path gives null.
    [[nodiscard]] GameObject* Part(const std::string& path) const {
        engine::Transform* part = m_screen->transform()->Find(path);
        return part ? part->gameObject() : nullptr;
    }
    // Searched anew on each call, because the overlay is removed once it has hidden and an older
    // pointer must not be used after that.
    [[nodiscard]] static VIPFTUEDisplay* Overlay() { return engine::Object::FindObjectOfType<VIPFTUEDisplay>(); }

    GameObject* m_screen = nullptr;
    int m_roadBlocks = 0;
    ZRCore::Subscription m_ended;
};

TEST_F(PoliceChaseScreenTest, TheRoadBlockComesWithAFullCrosshairAndTheContinueWithTheCatch) {
    OpenScreen();
    auto* fill = Part("Start/CrossHair/Fill")->GetComponent<engine::ui::Image>();
    EXPECT_EQ(fill->fillAmount(), 0.0f);
    EXPECT_TRUE(Part("Start")->activeSelf());
    for (const char* hidden : {"End", "RoadBlockButton", "ContinueButton"}) EXPECT_FALSE(Part(hidden)->activeSelf());

    GameplayEvents::SendUpdateCrosshair(0.6f);
    EXPECT_FLOAT_EQ(fill->fillAmount(), 0.6f);
    // The button comes with this event and not with the amount: the fill still stands at 0.6 when
    // it appears.
    GameplayEvents::SendRoadBlockReadyEvent();
    ASSERT_TRUE(Part("RoadBlockButton")->activeSelf());
    Part("RoadBlockButton")->GetComponent<engine::ui::Button>()->onClick().Invoke();
    EXPECT_EQ(m_roadBlocks, 1);
    EXPECT_FALSE(Part("Start")->activeSelf());
    EXPECT_TRUE(Part("End")->activeSelf());
    EXPECT_FALSE(Part("RoadBlockButton")->activeSelf());
    // The press ends the chase but does not offer the continue; that waits for the suspect to be
    // caught, a separate event.
    EXPECT_FALSE(Part("ContinueButton")->activeSelf());

    GameplayEvents::SendSuspectCaught();
    EXPECT_TRUE(Part("ContinueButton")->activeSelf());
}

TEST_F(PoliceChaseScreenTest, TheOverlayOpensWithTheScreenAndLeavesAtTheFirstCrosshairUpdateEvenAtNoFill) {
    OpenScreen();
    VIPFTUEDisplay* overlay = Overlay();
    ASSERT_NE(overlay, nullptr);

    // Zero leaves the fill as it was, so it is the arrival of an update, not its amount, that
    // dismisses the overlay.
    GameplayEvents::SendUpdateCrosshair(0.0f);
    EXPECT_TRUE(overlay->IsHiding());
    // The overlay is still there while it hides; a second is enough for the hide to play and the
    // object to go.
    RunFor(1.0f);
    EXPECT_EQ(Overlay(), nullptr) << "gone once it has hidden";
}

TEST_F(PoliceChaseScreenTest, TheOverlayRunsItsCallbackOnceWhenItHasHidden) {
    int finished = 0;
    VIPFTUEDisplay::Show([&finished] { ++finished; });
    RunFrames(1);
    GameplayEvents::SendUpdateCrosshair(0.1f);
    // A second update during the hide must not start it again or add another callback: the count
    // is still 0 here and exactly 1 at the end.
    GameplayEvents::SendUpdateCrosshair(0.2f);
    EXPECT_EQ(finished, 0) << "not before the hide has played";
    RunFor(1.0f);
    EXPECT_EQ(finished, 1);
}

}  // namespace
