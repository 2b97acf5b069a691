// The start screen over the city map, from its template, with a main camera at orthographic size 20
// and interstitials that are recorded but never finish: the one zoom and one exit of its tap, and
// where it reports its money counter.

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/config/Layers.h"
#include "game/events/GameplayEvents.h"
#include "game/screens/GameScreenManager.h"
#include "game/screens/start/StartScreenVariant.h"
#include "game/screens/start/StartScreenVariantTemplate.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/physics/LayerMask.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Inspector.h"
#include "platform/engine/ui/RectTransform.h"
#include "sdk/core/Umbrella.h"
#include "sdk/services/UserInterface/ScreenManager.h"
#include "tests/game/flow/GameFlowFixture.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::ui::Inspector;

// The zoom starts from this size, so a camera below it has begun to move and one still above
// ZOOM_END_SIZE hasn't finished.
constexpr float START_SIZE = 20.0f;
// Three different values, so swapped axes would show up.
const engine::Vector3 MONEY_AT{10.0f, 20.0f, 3.0f};

// Runs the screen without the game flow: just a camera, a root canvas, the recorded ads and two
// subscriptions that note what the screen announces.
class StartScreenVariantTest : public zrtest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        auto ads = std::make_unique<zrtest::RecordingInterstitials>();
        // The plain pointer is taken before the move, since the umbrella owns the object
        // afterwards. It is for reading the recorded requests and must not be deleted here.
        m_ads = ads.get();
        ZRCore::Umbrella::InitialiseAdsUmbrella(std::move(ads));
        engine::GameObject* cameraObject = engine::GameObject::Create("MainCamera");
        // The tag is what marks this as the main camera, the one whose zoom the tests measure.
        cameraObject->SetTag("MainCamera");
        m_camera = cameraObject->AddComponent<engine::Camera>();
        m_camera->SetOrthographic(true);
        m_camera->SetOrthographicSize(START_SIZE);
        engine::GameObject* canvas = engine::GameObject::Create("Canvas");
        canvas->AddComponent<engine::ui::RectTransform>();
        // Screens are pushed under the root canvas, so it has to be set before Show is called.
        ZRUserInterface::ScreenManager::Instance()->SetRootCanvas(canvas->AddComponent<engine::ui::Canvas>());
        StartScreenVariantTemplate::Register();
        // Both listeners are in place before a screen exists, so even its earliest announcement is
        // recorded. One counts the exits and the other keeps every reported position, which
        // reveals a repeated one.
        m_leaving = GameplayEvents::LeavingCityMap().Subscribe([this] { ++m_leavings; });
        m_money = GameplayEvents::MoneyUIPosition().Subscribe([this](engine::Vector3 at) { m_moneyAt.push_back(at); });
    }
    void TearDown() override {
        // Takes back the ads umbrella installed in SetUp before the engine is torn down.
        ZRCore::Umbrella::Withdraw();
        EngineTest::TearDown();
    }

    // The screen pushed with its money counter at MONEY_AT.
    static StartScreenVariant* Show() {
        // Null if the push fails or yields another type of screen, so the tests assert on the
        // result before they go on.
        auto* screen = dynamic_cast<StartScreenVariant*>(
            GameScreenManager::PushScreen(GameScreenManager::ScreenID::START_SCREEN_VARIANT));
        // The counter is moved right after the push, before a frame runs, since the screen reports
        // the position a few frames later.
        if (screen) screen->transform()->Find("Money")->SetLocalPosition(MONEY_AT);
        return screen;
    }
    static void Tap() {
        for (const auto& button : Inspector::Buttons()) {
            if (button.path.ends_with("/TapToStartButton")) {
                // A failed ASSERT leaves Tap alone and the test carries on, so its later checks
                // will fail as well.
                ASSERT_TRUE(Inspector::Click(button.path));
                return;
            }
        }
        FAIL() << "no tap button: " << Inspector::Describe();
    }
    [[nodiscard]] static engine::Vector3 ExpectedMoneyPoint(const StartScreenVariant& screen) {
        const engine::Rect own = screen.GetComponent<engine::ui::RectTransform>()->rect();
        // Adding half the screen's size moves the origin from the centre to the lower left corner.
        // On a screen of 100 by 200, the point (10, 20, 3) becomes (60, 120, 3).
        return MONEY_AT + engine::Vector3(own.width / 2.0f, own.height / 2.0f, 0.0f);
    }

    zrtest::RecordingInterstitials* m_ads = nullptr;
    engine::Camera* m_camera = nullptr;
    int m_leavings = 0;
    std::vector<engine::Vector3> m_moneyAt;
    // The handlers capture this. Declared after the counter and the list they write to, the
    // subscriptions are destroyed before them.
    ZRCore::Subscription m_leaving;
    ZRCore::Subscription m_money;
};

TEST_F(StartScreenVariantTest, ATapZoomsInAndLeavesOnceHalfwayThrough) {
    ASSERT_NE(Show(), nullptr);
    RunFrames(1);
    Tap();
    // At 0.4 s the zoom is under way but short of its middle, so nothing may have been announced
    // or requested yet.
    RunFor(0.4f);
    EXPECT_LT(m_camera->orthographicSize(), START_SIZE);
    EXPECT_GT(m_camera->orthographicSize(), StartScreenVariant::ZOOM_END_SIZE);
    EXPECT_EQ(m_leavings, 0);
    EXPECT_TRUE(m_ads->requests.empty());

    // At 0.6 s the middle has passed: the city map is left and one interstitial requested. The
    // recorder never finishes the ad, so the exit can't be waiting for it.
    RunFor(0.2f);
    EXPECT_EQ(m_leavings, 1);
    EXPECT_EQ(m_ads->requests, std::vector<std::string>{"int_meta_exit"});

    // By 1.1 s the zoom has reached its end size, and the end must not trigger a second exit or
    // request.
    RunFor(0.5f);
    EXPECT_FLOAT_EQ(m_camera->orthographicSize(), StartScreenVariant::ZOOM_END_SIZE);
    EXPECT_EQ(m_leavings, 1);
    EXPECT_EQ(m_ads->requests, std::vector<std::string>{"int_meta_exit"});
}

// A second zoom begun by the later tap would still be moving the camera when the first has ended.
TEST_F(StartScreenVariantTest, ALaterTapStartsNoSecondZoomNorExit) {
    ASSERT_NE(Show(), nullptr);
    RunFrames(1);
    Tap();
    RunFor(0.3f);
    Tap();
    // This is 1.1 s after the first tap but 0.8 s after the second, so the first zoom is over
    // while one started by the second tap would still be on its way.
    RunFor(0.8f);
    EXPECT_FLOAT_EQ(m_camera->orthographicSize(), StartScreenVariant::ZOOM_END_SIZE);
    // The further half second would expose a camera that moves again or a late second exit.
    RunFor(0.5f);
    EXPECT_FLOAT_EQ(m_camera->orthographicSize(), StartScreenVariant::ZOOM_END_SIZE);
    EXPECT_EQ(m_leavings, 1);
    EXPECT_EQ(m_ads->requests, std::vector<std::string>{"int_meta_exit"});
}

TEST_F(StartScreenVariantTest, WithNoUICameraTheMoneyIsReportedInTheScreensOwnUnits) {
    const StartScreenVariant* screen = Show();
    ASSERT_NE(screen, nullptr);
    RunFrames(4);
    // Exactly one report, although several frames have passed: the position is announced once and
    // not on each frame.
    ASSERT_EQ(m_moneyAt.size(), 1u);
    // Without a UI camera there is nothing to convert with, so the point is expected as it is, z
    // included.
    const engine::Vector3 expected = ExpectedMoneyPoint(*screen);
    EXPECT_FLOAT_EQ(m_moneyAt.front().x, expected.x);
    EXPECT_FLOAT_EQ(m_moneyAt.front().y, expected.y);
    EXPECT_FLOAT_EQ(m_moneyAt.front().z, expected.z);
}

TEST_F(StartScreenVariantTest, AUICameraTurnsTheMoneyPositionIntoItsViewport) {
    engine::GameObject* uiCamera = engine::GameObject::Create("UICamera");
    // The camera is recognised by its layer. It has to exist before Show, so that the screen can
    // find it when it reports.
    uiCamera->SetLayer(engine::LayerMask::NameToLayer(Layers::UI));
    const auto* camera = uiCamera->AddComponent<engine::Camera>();
    const StartScreenVariant* screen = Show();
    ASSERT_NE(screen, nullptr);
    RunFrames(4);
    ASSERT_EQ(m_moneyAt.size(), 1u);
    // The same corner-based point as in the test above, now put through the camera. The expected
    // value comes from the camera itself, so the test doesn't depend on the window's size.
    const engine::Vector3 expected = camera->ScreenToViewportPoint(ExpectedMoneyPoint(*screen));
    EXPECT_FLOAT_EQ(m_moneyAt.front().x, expected.x);
    EXPECT_FLOAT_EQ(m_moneyAt.front().y, expected.y);
}

}  // namespace
