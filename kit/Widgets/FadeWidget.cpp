/*
 * Turns a fade request into routines that run side by side: one for the canvas group's alpha and,
 * when there is a background image, one for its colour. Fade picks the end values, duration and
 * easing, and StartFade replaces whatever was running. The completion callback hangs on the alpha
 * routine alone, so a widget without an image completes in the same way.
 */
#include "kit/Widgets/FadeWidget.h"

#include <utility>

#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"

namespace ZRGameplay {

void FadeWidget::Start() { Fade(m_fadeActionOnStart, {}); }

void FadeWidget::Fade(FadeAction fadeAction, Callback fadeCompleteCallback, ZREase::Type easeType, int timeOverrideMs,
                      bool unscaledTime) {
    // Zero counts as an override and only a negative value falls back: with a field of 300, -1
    // gives 0.3 seconds and 0 gives a duration of zero.
    const float duration = static_cast<float>(timeOverrideMs >= 0 ? timeOverrideMs : m_fadeTimeMs) / 1000.0f;
    if (easeType == ZREase::Type::NONE) easeType = m_fadeType;
    const Ends opaque{1.0f, m_opaqueColor};
    const Ends transparent{0.0f, m_transparentColor};
    switch (fadeAction) {
        case FadeAction::FADE_OUT:
            StartFade(opaque, transparent, duration, easeType, unscaledTime,
                      [this, callback = std::move(fadeCompleteCallback)] {
                          // Hiding comes before the callback, so a callback that starts a new fade
                          // does not have its object deactivated again straight after.
                          Hide();
                          if (callback) callback();
                      });
            break;
        case FadeAction::FADE_IN:
            StartFade(transparent, opaque, duration, easeType, unscaledTime, std::move(fadeCompleteCallback));
            break;
        case FadeAction::NOTHING:
            Hide();
            break;
    }
}

void FadeWidget::StartFade(const Ends& from, const Ends& to, float duration, ZREase::Type easeType, bool unscaledTime,
                           Callback onAlphaEnd) {
    engine::ui::CanvasGroup* canvasGroup = FindCanvasGroup();
    // This check precedes every change, so a failed fade leaves the object and any running fade as
    // they were, and its callback is dropped uncalled.
    if (!canvasGroup) {
        engine::Debug::LogError("FadeWidget on '" + name() + "' cannot fade without a CanvasGroup on its object.");
        return;
    }
    // An earlier fade out leaves the object inactive, and routines do not survive on an inactive
    // object, so it is activated before they start.
    gameObject()->SetActive(true);
    if (m_backgroundImage) {
        StopCoroutine(m_imageColorCoroutine);
        m_imageColorCoroutine = StartCoroutine(CoroutineUtils::LerpGraphicColour(
            m_backgroundImage.Get(), from.colour, to.colour, duration, easeType, {}, {}, true, unscaledTime));
    }
    StopCoroutine(m_canvasFadeCoroutine);
    m_canvasFadeCoroutine = StartCoroutine(CoroutineUtils::LerpAlpha(
        canvasGroup, from.alpha, to.alpha, duration, easeType, {}, std::move(onAlphaEnd), true, unscaledTime));
}

// Deactivating the object also stops both routines.
void FadeWidget::Hide() {
    gameObject()->SetActive(false);
    if (engine::ui::CanvasGroup* canvasGroup = FindCanvasGroup()) canvasGroup->SetAlpha(0.0f);
}

engine::ui::CanvasGroup* FadeWidget::FindCanvasGroup() {
    if (!m_canvasGroup) m_canvasGroup = GetComponent<engine::ui::CanvasGroup>();
    return m_canvasGroup.Get();
}

}  // namespace ZRGameplay
