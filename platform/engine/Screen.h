#pragma once
// The phone's screen, in pixels, as the applied DeviceProfile describes it (the default profile
// until Application::ApplyProfile applies another). Main thread only.

#include "platform/engine/maths/Rect.h"

namespace engine {

struct DeviceProfile;

enum class ScreenOrientation { Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight, AutoRotation };

class Screen {
public:
    [[nodiscard]] static int width() noexcept;
    [[nodiscard]] static int height() noexcept;
    [[nodiscard]] static float dpi() noexcept;
    // The part of the screen clear of notches and rounded corners, y from the bottom edge.
    [[nodiscard]] static Rect safeArea() noexcept;
    [[nodiscard]] static int currentRefreshRate() noexcept;

    // Recorded only: nothing is drawn, so the headless screen never rotates.
    [[nodiscard]] static ScreenOrientation orientation() noexcept;
    static void SetOrientation(ScreenOrientation orientation);

    // Changes the size the screen reports; the safe area scales with it, keeping its insets in
    // proportion, as a phone reports it at a lowered rendering resolution.
    static void SetResolution(int width, int height);

private:
    friend class Application;
    // Only Application::ApplyProfile calls this, after it has validated the whole profile.
    static void Apply(const DeviceProfile& profile);
};

}  // namespace engine
