/*
 * Applies a canvas's settings in two steps: Awake subscribes to events, looks up the rectangle and
 * sets up the background, then Start makes the first safe-area fit. The setters only store values,
 * so they have to run before Awake. Later fits come from banner events or from direct calls to
 * UpdateSafeArea.
 */
#include "sdk/core/UI/ZarrowCanvas.h"

#include <utility>

#include "platform/engine/GameObject.h"
#include "sdk/ads/AdEvents.h"
#include "sdk/base/Debugging/Debugger.h"
#include "sdk/base/Debugging/SharedSystems.h"
#include "sdk/core/Events/CoreEvents.h"
#include "sdk/core/Umbrella/CoreAccess.h"

namespace ZRCore::UI {

using Debugging::Debugger;

void ZarrowCanvas::SetBackground(engine::ui::Image* image, std::shared_ptr<engine::Sprite> sprite) {
    m_backgroundImage = image;
    m_bgSprite = std::move(sprite);
}

void ZarrowCanvas::SetUseSafeArea(const SafeAreaAnchors::Edges& edges) noexcept {
    m_useTopSafeArea = edges.top;
    m_useBottomSafeArea = edges.bottom;
    m_useLeftSafeArea = edges.left;
    m_useRightSafeArea = edges.right;
}

void ZarrowCanvas::SetAdjustBottomToBanners(bool adjust, bool dynamically) noexcept {
    m_adjustBottomToBanners = adjust;
    m_adjustToBannersDynamically = dynamically;
}

void ZarrowCanvas::Awake() {
    // The flags are read here once; turning dynamic adjustment on after waking adds no
    // subscription.
    if (m_adjustBottomToBanners && m_adjustToBannersDynamically)
        m_bannersChanged = ZRAds::Ads::AdEvents::OnBannersStatusChangedEvent().Subscribe([this] { UpdateSafeArea(); });
    if (!m_canvas)
        Debugger::Error("ZarrowCanvas - Canvas is not set", this);
    else
        m_rect = m_canvas->GetComponent<engine::ui::RectTransform>();
    if (m_isGameplayCanvas) RegisterGameplayCanvas();
    ShowBackground();
}

void ZarrowCanvas::Start() { UpdateSafeArea(); }

void ZarrowCanvas::RegisterGameplayCanvas() {
    // The core part is null until InitialiseCoreUmbrella has run, so its presence decides between
    // registering now and waiting for the event.
    if (Umbrella::Core()) {
        SetGameplayCanvas();
        return;
    }
    Debugger::Log("Delaying gameplay canvas setup until splash screen ends", SharedSystems::CORE);
    m_sdkInitialised = Events::CoreEvents::OnSdkInitialised().Subscribe([this] { SetGameplayCanvas(); });
}

void ZarrowCanvas::SetGameplayCanvas() {
    // Drops the wait, so a later start-up event does not register the canvas again.
    m_sdkInitialised.Reset();
    if (auto* core = Umbrella::Core()) core->SetGameplayCanvas(m_canvas.Get());
}

void ZarrowCanvas::ShowBackground() {
    if (!m_backgroundImage) return;
    if (m_bgSprite)
        m_backgroundImage->SetSprite(m_bgSprite);
    else
        m_backgroundImage->gameObject()->SetActive(false);
}

bool ZarrowCanvas::ShouldAdjustToBanners() const {
    // Banner height counts only if the bottom edge is fitted at all.
    return m_adjustBottomToBanners && m_useBottomSafeArea &&
           SafeAreaAnchors::CountsBanners(m_adjustToBannersDynamically);
}

void ZarrowCanvas::UpdateSafeArea() {
    if (!m_rect) return;
    const SafeAreaAnchors::Edges edges{m_useTopSafeArea, m_useBottomSafeArea, m_useLeftSafeArea, m_useRightSafeArea};
    const float bannerHeight = ShouldAdjustToBanners() ? SafeAreaAnchors::BannersHeight() : 0.0f;
    SafeAreaAnchors::FitToScreen(*m_rect, edges, bannerHeight);
}

}  // namespace ZRCore::UI
