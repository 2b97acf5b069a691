#pragma once
// Where a full-screen rectangle's anchors go so that its content stays inside the platform's safe
// area and, optionally, above the banner ad. Shared by the canvas and the plain rectangle fitters.

#include <optional>

#include "platform/engine/maths/MathTypes.h"
#include "platform/engine/maths/Rect.h"

namespace engine::ui {
class RectTransform;
}

namespace ZRCore::UI {

class SafeAreaAnchors {
public:
    // The edges that keep clear of the unsafe border; an edge left out reaches the screen's edge.
    struct Edges {
        bool top = true;
        bool bottom = true;
        bool left = true;
        bool right = true;
    };
    struct Range {
        engine::Vector2 min;
        engine::Vector2 max;
    };

    SafeAreaAnchors() = delete;

    // safeArea in pixels, y from the bottom; bannerHeight in pixels, raising the bottom edge. None
    // for a screen without size or a safe area that is not a number.
    [[nodiscard]] static std::optional<Range> Fit(float screenWidth, float screenHeight, const engine::Rect& safeArea,
                                                  const Edges& edges, float bannerHeight) noexcept;

    // Sets the rectangle's anchors from the screen's safe area; does nothing when Fit has no answer.
    static void FitToScreen(engine::ui::RectTransform& rect, const Edges& edges, float bannerHeight);

    // Whether banners are counted: never before the facade has its ads part (during loading);
    // dynamically only while banner ads are enabled; otherwise always.
    [[nodiscard]] static bool CountsBanners(bool dynamically);
    // The banners' height in pixels, 0 without the facade's ads part.
    [[nodiscard]] static float BannersHeight();
};

}  // namespace ZRCore::UI
