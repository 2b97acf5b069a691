/*
 * Scales the button group between 0 and 1 with a tween and keeps its canvas group in step. The
 * public calls flip m_isScaledDown before the tween begins, so a repeated call returns at once.
 * Every tween takes a new number from m_scaleGeneration, and its callbacks write only while that
 * number is still the latest.
 */
#include "game/screens/shared/ButtonGroupController.h"

#include "game/tweens/AutoExtensionsCore.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"
#include "platform/engine/ui/CanvasGroup.h"

void ButtonGroupController::SetCanvasGroup(engine::ui::CanvasGroup* canvasGroup) {
    m_canvasGroup = canvasGroup;
    SetVisible(!m_isScaledDown);
}

// Visibility comes before the tween so that the growth can be seen; ScaleOffScreen leaves hiding
// to the tween's end callback for the same reason.
void ButtonGroupController::ScaleOnScreen() {
    if (!m_isScaledDown) return;
    m_isScaledDown = false;
    SetVisible(true);
    ScaleTo(0.0f, 1.0f, true);
}

void ButtonGroupController::ScaleOffScreen() {
    if (m_isScaledDown) return;
    m_isScaledDown = true;
    ScaleTo(1.0f, 0.0f, false);
}

void ButtonGroupController::ScaleTo(float from, float to, bool overshoot) {
    // If showing takes generation 1 and hiding follows with 2, the first tween's later steps find
    // 1 != 2 and leave the scale alone.
    const std::uint64_t generation = ++m_scaleGeneration;
    const engine::Ref<ButtonGroupController> self(this);
    // The tween runs on the shared runner, which outlives a screen destroyed meanwhile.
    AutoExtensionsCore::AutoLerpTo(
        from, to, m_scaleTime,
        [self, generation](float scale) {
            if (auto* group = self.Get(); group && group->m_scaleGeneration == generation)
                group->transform()->SetLocalScale(engine::Vector3(scale));
        },
        // The ease's last step may fall short of its end: the group settles at its size exactly.
        [self, generation, to] {
            if (auto* group = self.Get(); group && group->m_scaleGeneration == generation) {
                group->transform()->SetLocalScale(engine::Vector3(to));
                group->SetVisible(!group->m_isScaledDown);
            }
        },
        overshoot ? ZRGameplay::ZREase::Type::IN_OUT_BACK : ZRGameplay::ZREase::Type::LINEAR, !overshoot);
}

void ButtonGroupController::SetVisible(bool visible) const {
    auto* canvasGroup = m_canvasGroup.Get();
    if (!canvasGroup) return;
    canvasGroup->SetAlpha(visible ? 1.0f : 0.0f);
    canvasGroup->SetBlocksRaycasts(visible);
    canvasGroup->SetInteractable(visible);
}
