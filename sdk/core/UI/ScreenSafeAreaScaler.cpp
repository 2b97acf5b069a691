/*
 * Works out which banner height applies and passes it to SafeAreaAnchors with all four edges kept
 * clear, at Start and, when dynamic, at each banner status event. Awake reads both flags once to
 * decide on the subscription, so setting them later does not add one.
 */
#include "sdk/core/UI/ScreenSafeAreaScaler.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/ui/RectTransform.h"
#include "sdk/ads/AdEvents.h"
#include "sdk/core/UI/SafeAreaAnchors.h"

namespace ZRCore::UI {

void ScreenSafeAreaScaler::SetAdjustBottomToBanners(bool adjust, bool dynamically) noexcept {
    m_adjustBottomToBanners = adjust;
    m_adjustToBannersDynamically = dynamically;
}

void ScreenSafeAreaScaler::Awake() {
    if (m_adjustBottomToBanners && m_adjustToBannersDynamically)
        m_bannersChanged = ZRAds::Ads::AdEvents::OnBannersStatusChangedEvent().Subscribe([this] { UpdateSafeArea(); });
}

void ScreenSafeAreaScaler::Start() { UpdateSafeArea(); }

bool ScreenSafeAreaScaler::ShouldAdjustToBanners() const {
    return m_adjustBottomToBanners && SafeAreaAnchors::CountsBanners(m_adjustToBannersDynamically);
}

void ScreenSafeAreaScaler::UpdateSafeArea() {
    auto* rect = GetComponent<engine::ui::RectTransform>();
    if (!rect) return;
    const float bannerHeight = ShouldAdjustToBanners() ? SafeAreaAnchors::BannersHeight() : 0.0f;
    // The anchors are computed from the screen, not from the rectangle's current ones, so repeated
    // updates do not add up banner heights.
    SafeAreaAnchors::FitToScreen(*rect, SafeAreaAnchors::Edges{}, bannerHeight);
}

}  // namespace ZRCore::UI
