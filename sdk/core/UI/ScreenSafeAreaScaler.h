#pragma once
// Fits its own rectangle into the full safe area, optionally above the banner ad (again at every
// banner change when dynamic). A lighter fitter than ZarrowCanvas for any rectangle.

#include "platform/engine/Event.h"
#include "platform/engine/MonoBehaviour.h"

namespace ZRCore::UI {

class ScreenSafeAreaScaler : public engine::MonoBehaviour {
public:
    // Does nothing without a rectangle on the object or with a screen of no size.
    void UpdateSafeArea();
    [[nodiscard]] bool ShouldAdjustToBanners() const;

    // Set before the component wakes.
    void SetAdjustBottomToBanners(bool adjust, bool dynamically) noexcept;

protected:
    void Awake() override;
    void Start() override;

private:
    bool m_adjustBottomToBanners = false;
    bool m_adjustToBannersDynamically = false;
    ZRCore::Subscription m_bannersChanged;
};

}  // namespace ZRCore::UI
