#pragma once
// Sits on each of the SDK's and the game's canvases: fits the canvas's rectangle into the device's
// safe area (optionally above the banner ad, again at every banner change when dynamic), shows the
// background sprite, and registers a gameplay canvas with the core UI, waiting for the SDK's
// start-up when the facade is not ready yet.

#include <memory>

#include "platform/engine/Event.h"
#include "platform/engine/MediaAssets.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "sdk/core/UI/SafeAreaAnchors.h"

namespace ZRCore::UI {

class ZarrowCanvas : public engine::MonoBehaviour {
public:
    // Does nothing without a rectangle or with a screen of no height.
    void UpdateSafeArea();
    // Registers the canvas as the gameplay canvas through the facade.
    void SetGameplayCanvas();
    [[nodiscard]] bool ShouldAdjustToBanners() const;

    // Filled by the scene or template before the component wakes.
    void SetCanvas(engine::ui::Canvas* canvas) { m_canvas = canvas; }
    void SetBackground(engine::ui::Image* image, std::shared_ptr<engine::Sprite> sprite);
    void SetUseSafeArea(const SafeAreaAnchors::Edges& edges) noexcept;
    void SetAdjustBottomToBanners(bool adjust, bool dynamically) noexcept;
    void SetIsGameplayCanvas(bool isGameplayCanvas) noexcept { m_isGameplayCanvas = isGameplayCanvas; }

protected:
    void Awake() override;
    void Start() override;

private:
    void RegisterGameplayCanvas();
    void ShowBackground();

    engine::Ref<engine::ui::Canvas> m_canvas;
    engine::Ref<engine::ui::Image> m_backgroundImage;
    std::shared_ptr<engine::Sprite> m_bgSprite;
    bool m_useTopSafeArea = true;
    bool m_useBottomSafeArea = true;
    bool m_useLeftSafeArea = true;
    bool m_useRightSafeArea = true;
    bool m_adjustBottomToBanners = false;
    bool m_adjustToBannersDynamically = false;
    bool m_isGameplayCanvas = false;
    engine::Ref<engine::ui::RectTransform> m_rect;
    ZRCore::Subscription m_bannersChanged;
    ZRCore::Subscription m_sdkInitialised;
};

}  // namespace ZRCore::UI
