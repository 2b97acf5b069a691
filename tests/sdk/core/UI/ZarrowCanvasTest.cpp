/*
 * Checks how a UI canvas fits its anchors to the screen's safe area and when it registers as the
 * gameplay canvas. The fixture applies a screen profile first, because the expected anchors are
 * fractions of that screen. A test then builds a canvas through a template, runs a frame where the
 * fitting needs one, and reads the anchors, the background image or the captured log. The screen
 * profile, the events and the facade are shared state, so the order of steps inside a test
 * matters.
 */
#include <functional>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "platform/engine/Application.h"
#include "platform/engine/DeviceProfile.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "sdk/ads/AdEvents.h"
#include "sdk/core/Events/CoreEvents.h"
#include "sdk/core/Interface/CoreUIInterface.h"
#include "sdk/core/UI/CoreUI.h"
#include "sdk/core/UI/ScreenSafeAreaScaler.h"
#include "sdk/core/UI/ZarrowCanvas.h"
#include "sdk/core/Umbrella.h"
#include "tests/support/EngineTest.h"
#include "tests/support/SdkLogCapture.h"

namespace {

using ZRCore::UI::ZarrowCanvas;

class ZarrowCanvasTest : public zrtest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ApplyScreen({0.0f, 96.0f, 1080.0f, 2208.0f});
    }

    // A 1080 x 2400 phone with that safe area.
    static void ApplyScreen(const engine::Rect& safeArea) {
        // ASSERT_TRUE returns from this function alone. A profile refused during SetUp keeps the
        // test body from running, while one refused inside a body is reported and the body goes
        // on.
        engine::DeviceProfile profile;
        profile.m_screenWidth = 1080;
        profile.m_screenHeight = 2400;
        profile.m_safeArea = safeArea;
        ASSERT_TRUE(engine::Application::ApplyProfile(profile));
    }

    // A canvas object whose ZarrowCanvas is set up by `configure` before it wakes.
    static ZarrowCanvas& MakeCanvas(const std::function<void(ZarrowCanvas&, engine::ui::Canvas&)>& configure) {
        // The builder captures configure by reference, so it may run only while MakeCanvas is
        // running. SetCanvas comes before configure, which lets a test override it, as the
        // missing-canvas test does with null.
        const auto canvasTemplate =
            engine::TemplateRegistry::Register("Canvas", [&configure](engine::GameObject& root) {
                auto* canvas = root.AddComponent<engine::ui::Canvas>();
                root.AddComponent<engine::ui::RectTransform>();
                auto* fitter = root.AddComponent<ZarrowCanvas>();
                fitter->SetCanvas(canvas);
                configure(*fitter, *canvas);
            });
        return *engine::Object::Instantiate<ZarrowCanvas>(canvasTemplate);
    }

    [[nodiscard]] static engine::ui::RectTransform& RectOf(const engine::Component& component) {
        return *component.GetComponent<engine::ui::RectTransform>();
    }

    static void ExpectAnchors(const engine::ui::RectTransform& rect, engine::Vector2 min, engine::Vector2 max) {
        EXPECT_NEAR(rect.anchorMin().x, min.x, 1e-6f);
        EXPECT_NEAR(rect.anchorMin().y, min.y, 1e-6f);
        EXPECT_NEAR(rect.anchorMax().x, max.x, 1e-6f);
        EXPECT_NEAR(rect.anchorMax().y, max.y, 1e-6f);
    }

    // Built with the fixture, before SetUp, so it is in place for messages logged while a canvas
    // is being instantiated.
    zrtest::SdkLogCapture m_sdkLog;
};

TEST_F(ZarrowCanvasTest, FitsTheCanvasIntoTheSafeAreaOnItsFirstFrame) {
    // The bottom edge gives 96 / 2400 = 0.04. With the top switched off, the upper anchor stays at
    // 1.0 instead of (96 + 2208) / 2400 = 0.96.
    ZarrowCanvas& canvas = MakeCanvas([](ZarrowCanvas& c, engine::ui::Canvas&) { c.SetUseSafeArea({.top = false}); });
    RunFrames(1);
    ExpectAnchors(RectOf(canvas), {0.0f, 0.04f}, {1.0f, 1.0f});
    EXPECT_FALSE(canvas.ShouldAdjustToBanners()) << "no banner is counted before the facade has its ads part";
}

TEST_F(ZarrowCanvasTest, ADynamicCanvasFollowsEveryBannerChange) {
    for (const bool dynamically : {true, false}) {
        SCOPED_TRACE(dynamically ? "dynamic" : "not dynamic");
        // The previous pass left the lower edge at 240, so the starting profile is applied again.
        ApplyScreen({0.0f, 96.0f, 1080.0f, 2208.0f});
        ZarrowCanvas& canvas = MakeCanvas(
            [dynamically](ZarrowCanvas& c, engine::ui::Canvas&) { c.SetAdjustBottomToBanners(true, dynamically); });
        RunFrames(1);

        ApplyScreen({0.0f, 240.0f, 1080.0f, 2064.0f});
        // No frame runs between the event and the check, so a dynamic canvas has to refit inside
        // the event: 240 / 2400 = 0.1. The other one keeps the 0.04 of its first frame. The top is
        // 2304 / 2400 = 0.96 in both profiles.
        ZRAds::Ads::AdEvents::OnBannersStatusChangedEvent().Invoke();

        ExpectAnchors(RectOf(canvas), {0.0f, dynamically ? 0.1f : 0.04f}, {1.0f, 0.96f});
        engine::Object::Destroy(canvas.gameObject());
        RunFrames(1);
    }
}

TEST_F(ZarrowCanvasTest, ShowsTheBackgroundSpriteOrHidesTheImage) {
    for (const bool withSprite : {true, false}) {
        SCOPED_TRACE(withSprite ? "with a sprite" : "without a sprite");
        auto sprite = withSprite ? std::make_shared<engine::Sprite>() : nullptr;
        engine::ui::Image* image = nullptr;
        MakeCanvas([&](ZarrowCanvas& c, engine::ui::Canvas& canvas) {
            engine::GameObject* background = engine::GameObject::Create("Background");
            background->transform()->SetParent(canvas.transform(), false);
            image = background->AddComponent<engine::ui::Image>();
            c.SetBackground(image, sprite);
        });
        // Checked without running a frame, so the background has to be applied during
        // instantiation.
        EXPECT_EQ(image->gameObject()->activeSelf(), withSprite);
        EXPECT_EQ(image->sprite(), sprite);
    }
}

TEST_F(ZarrowCanvasTest, LogsAMissingCanvas) {
    MakeCanvas([](ZarrowCanvas& c, engine::ui::Canvas&) { c.SetCanvas(nullptr); });
    RunFrames(1);
    EXPECT_TRUE(m_sdkLog.Contains("ZarrowCanvas - Canvas is not set"));
}

TEST_F(ZarrowCanvasTest, AGameplayCanvasWaitsForTheSdkWhenTheFacadeIsNotReady) {
    engine::ui::Canvas* gameplay = nullptr;
    MakeCanvas([&gameplay](ZarrowCanvas& c, engine::ui::Canvas& canvas) {
        c.SetIsGameplayCanvas(true);
        gameplay = &canvas;
    });
    EXPECT_TRUE(m_sdkLog.Contains("Delaying gameplay canvas setup until splash screen ends"));

    auto* interface = engine::GameObject::Create("CoreUI")->AddComponent<ZRCore::Interface::CoreUIInterface>();
    ZRCore::UI::CoreUI coreUI;
    coreUI.Initialise(interface);
    ZRCore::Umbrella::InitialiseCoreUmbrella(nullptr, nullptr, nullptr, nullptr, nullptr, &coreUI, nullptr, nullptr,
                                             nullptr, nullptr, nullptr);
    // Publishing the facade does not register the canvas by itself; the initialised event below
    // does.
    EXPECT_EQ(interface->GetGameplayCanvas(), nullptr);

    ZRCore::Events::CoreEvents::SendOnSdkInitialisedEvent();
    EXPECT_EQ(interface->GetGameplayCanvas(), gameplay);

    // Clearing the slot makes a second registration visible: if the canvas still reacted, the next
    // event would put it back.
    interface->SetGameplayCanvas(nullptr);
    ZRCore::Events::CoreEvents::SendOnSdkInitialisedEvent();
    EXPECT_EQ(interface->GetGameplayCanvas(), nullptr) << "the canvas registers once";
}

TEST_F(ZarrowCanvasTest, TheScalerFitsItsRectangleIntoTheFullSafeArea) {
    const auto scalerTemplate = engine::TemplateRegistry::Register("Scaled", [](engine::GameObject& root) {
        root.AddComponent<engine::ui::RectTransform>();
        root.AddComponent<ZRCore::UI::ScreenSafeAreaScaler>();
    });
    auto* scaler = engine::Object::Instantiate<ZRCore::UI::ScreenSafeAreaScaler>(scalerTemplate);
    RunFrames(1);
    // Both vertical edges count here: 96 / 2400 = 0.04 and (96 + 2208) / 2400 = 0.96.
    ExpectAnchors(RectOf(*scaler), {0.0f, 0.04f}, {1.0f, 0.96f});
}

}  // namespace
