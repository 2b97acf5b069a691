#pragma once
// The group that holds a screen's decision buttons: it pops onto the screen by scaling up with a
// slight overshoot and shrinks away again. It counts as hidden until first shown, so the template
// builds it at scale 0.

#include <cstdint>

#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Ref.h"

namespace engine::ui {
class CanvasGroup;
}

class ButtonGroupController : public engine::MonoBehaviour {
public:
    static constexpr float DEFAULT_SCALE_TIME = 0.2f;

    // Template settings.
    void SetScaleTime(float scaleTime) noexcept { m_scaleTime = scaleTime; }
    // Nothing draws at scale 0, but the UI's hit tests and listings do not look at scale: the group
    // is faded out by this canvas group while it is scaled down.
    void SetCanvasGroup(engine::ui::CanvasGroup* canvasGroup);

    // Each acts only from the other side: a shown group is not shown again.
    void ScaleOnScreen();
    void ScaleOffScreen();
    [[nodiscard]] bool IsScaledDown() const noexcept { return m_isScaledDown; }

private:
    void ScaleTo(float from, float to, bool overshoot);
    void SetVisible(bool visible) const;

    engine::Ref<engine::ui::CanvasGroup> m_canvasGroup;
    float m_scaleTime = DEFAULT_SCALE_TIME;
    bool m_isScaledDown = true;
    // Only the latest scale writes, so a shrink that starts during a pop-up is not undone by it.
    std::uint64_t m_scaleGeneration = 0;
};
