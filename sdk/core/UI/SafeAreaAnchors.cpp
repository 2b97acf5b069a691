/*
 * Turns a safe area in pixels into anchors, which are fractions of the screen, and sets them on a
 * rectangle. Fit is pure arithmetic, FitToScreen feeds it the current screen, and the two banner
 * queries let callers work out the height to pass in.
 */
#include "sdk/core/UI/SafeAreaAnchors.h"

#include <cmath>

#include "platform/engine/Screen.h"
#include "platform/engine/ui/RectTransform.h"
#include "sdk/core/Umbrella/AdsAccess.h"

namespace ZRCore::UI {

std::optional<SafeAreaAnchors::Range> SafeAreaAnchors::Fit(float screenWidth, float screenHeight,
                                                           const engine::Rect& safeArea, const Edges& edges,
                                                           float bannerHeight) noexcept {
    if (screenWidth <= 0.0f || screenHeight <= 0.0f) return std::nullopt;
    if (!std::isfinite(safeArea.x) || !std::isfinite(safeArea.y) || !std::isfinite(safeArea.width) ||
        !std::isfinite(safeArea.height))
        return std::nullopt;
    engine::Rect area = safeArea;
    // The corrections read safeArea, not the changing area, so the edges combine in any order.
    // With a screen height of 2000, y 100 and height 1800, leaving out the top adds 2000 - 1900 =
    // 100.
    if (!edges.top) area.height += screenHeight - (safeArea.height + safeArea.y);
    if (!edges.bottom) {
        area.y -= safeArea.y;
        area.height += safeArea.y;
    }
    if (!edges.left) {
        area.x -= safeArea.x;
        area.width += safeArea.x;
    }
    if (!edges.right) area.width += screenWidth - (safeArea.width + safeArea.x);
    // Raising the bottom and shrinking the height by the same amount keeps the top in place: y
    // 100, height 1800 and a banner of 200 give y 300 and height 1600, so vertical anchors of 0.15
    // and 0.95 on a height of 2000.
    area.y += bannerHeight;
    area.height -= bannerHeight;
    return Range{{area.x / screenWidth, area.y / screenHeight},
                 {(area.x + area.width) / screenWidth, (area.y + area.height) / screenHeight}};
}

void SafeAreaAnchors::FitToScreen(engine::ui::RectTransform& rect, const Edges& edges, float bannerHeight) {
    const auto anchors = Fit(static_cast<float>(engine::Screen::width()), static_cast<float>(engine::Screen::height()),
                             engine::Screen::safeArea(), edges, bannerHeight);
    if (!anchors) return;
    rect.SetAnchorMin(anchors->min);
    rect.SetAnchorMax(anchors->max);
}

bool SafeAreaAnchors::CountsBanners(bool dynamically) {
    const auto* ads = Umbrella::Ads();
    return ads && (!dynamically || ads->GetBannerAdsEnabled());
}

float SafeAreaAnchors::BannersHeight() {
    const auto* ads = Umbrella::Ads();
    return ads ? ads->GetBannersHeight() : 0.0f;
}

}  // namespace ZRCore::UI
