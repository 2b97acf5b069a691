#pragma once
// The theme bar of the level complete screen: it fills from the progress shown at the last level
// end to the current theme progress, beside the next theme's icon, and plays the unlock when the
// bar is full. The progress it reached is stored for the next screen's bar to start from; a full
// bar stores 0, so that the next one starts empty. Without a next theme the icon group hides and
// nothing is stored. Main thread only.

#include <memory>
#include <string_view>

#include "platform/engine/GameObject.h"
#include "platform/engine/MediaAssets.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Ref.h"

class AnimatorHelper;
namespace engine::ui {
class Image;
}

class ThemeProgressBar : public engine::MonoBehaviour {
public:
    static constexpr std::string_view ANIM_NEW_THEME_UNLOCK = "NewTheme-Unlock";
    // Seconds of game time.
    static constexpr float FILL_TIME = 1.0f;

    struct Parts {
        engine::ui::Image* fill = nullptr;
        engine::ui::Image* nextThemeIcon = nullptr;
        engine::GameObject* nextThemeParent = nullptr;
        AnimatorHelper* themeIconAnimator = nullptr;
        engine::GameObject* themeUnlockedVFX = nullptr;
    };

    // Template data.
    void SetParts(const Parts& parts);

    // Fills towards the progress, a fraction, beside the next theme's icon (null when there is none).
    void Show(std::shared_ptr<engine::Sprite> nextThemeIcon, float progress);
    void HideIcon();

private:
    engine::Ref<engine::ui::Image> m_fill;
    engine::Ref<engine::ui::Image> m_nextThemeIcon;
    engine::Ref<engine::GameObject> m_nextThemeParent;
    engine::Ref<AnimatorHelper> m_themeIconAnimator;
    engine::Ref<engine::GameObject> m_themeUnlockedVFX;
};
