#pragma once
// A full-screen fade overlay: fades its canvas group's alpha, and the colour of an optional
// background image, in or out, then calls back. Before its first frame it runs its start action.
// A fade replaces the running one, whose callback is then never called; fading out ends hidden
// (object inactive, alpha 0). Main thread only.

#include <cstdint>
#include <functional>

#include "kit/Tweens/Tweens.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/engine/maths/Color.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Image.h"

namespace ZRGameplay {

class FadeWidget : public engine::MonoBehaviour {
public:
    // The numbers are stored in component fields, so they never change.
    enum class FadeAction : std::int32_t { NOTHING = 0, FADE_IN = 1, FADE_OUT = 2 };

    using Callback = CoroutineUtils::Callback;

    // NOTHING hides the widget at once without calling back. easeType NONE means the widget's own
    // fade type; a negative timeOverrideMs means the widget's own fade time.
    void Fade(FadeAction fadeAction, Callback fadeCompleteCallback, ZREase::Type easeType = ZREase::Type::NONE,
              int timeOverrideMs = -1, bool unscaledTime = false);

    // Scene data.
    void SetOpaqueColor(const engine::Color& color) noexcept { m_opaqueColor = color; }
    void SetTransparentColor(const engine::Color& color) noexcept { m_transparentColor = color; }
    void SetBackgroundImage(engine::ui::Image* image) { m_backgroundImage = image; }
    void SetFadeTimeMs(int fadeTimeMs) noexcept { m_fadeTimeMs = fadeTimeMs; }
    void SetFadeType(ZREase::Type fadeType) noexcept { m_fadeType = fadeType; }
    void SetFadeActionOnStart(FadeAction action) noexcept { m_fadeActionOnStart = action; }

protected:
    void Start() override;

private:
    struct Ends {
        float alpha;
        engine::Color colour;
    };

    void StartFade(const Ends& from, const Ends& to, float duration, ZREase::Type easeType, bool unscaledTime,
                   Callback onAlphaEnd);
    void Hide();
    // The canvas group on the widget's own object, found at the first need: a fade asked for
    // before the widget's first frame works too.
    [[nodiscard]] engine::ui::CanvasGroup* FindCanvasGroup();

    engine::Color m_opaqueColor;
    engine::Color m_transparentColor;
    engine::Ref<engine::ui::Image> m_backgroundImage;
    int m_fadeTimeMs = 0;
    ZREase::Type m_fadeType = ZREase::Type::LINEAR;
    FadeAction m_fadeActionOnStart = FadeAction::NOTHING;
    engine::Ref<engine::ui::CanvasGroup> m_canvasGroup;
    engine::Coroutine m_canvasFadeCoroutine;
    engine::Coroutine m_imageColorCoroutine;
};

}  // namespace ZRGameplay
