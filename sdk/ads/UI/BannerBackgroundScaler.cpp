/*
 * Copies the banner height known to the ads access into the strip's rect.
 */
#include "sdk/ads/UI/BannerBackgroundScaler.h"

#include "platform/engine/ui/RectTransform.h"
#include "sdk/core/Umbrella.h"
#include "sdk/core/Umbrella/AdsAccess.h"

namespace ZRAds::UI {

void BannerBackgroundScaler::Start() {
    auto* rect = GetComponent<engine::ui::RectTransform>();
    const ZRCore::Umbrella::AdsAccess* ads = ZRCore::Umbrella::Ads();
    // Without a rect or the ads access, the strip keeps its laid-out size.
    if (!rect || !ads) return;
    rect->SetSizeWithCurrentAnchors(engine::ui::RectTransform::Axis::Vertical, ads->GetBannersHeight());
}

}  // namespace ZRAds::UI
