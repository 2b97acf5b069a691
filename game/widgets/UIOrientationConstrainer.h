#pragma once
// Fits its UI rectangle to the screen's safe area once, when created on a landscape screen; on a
// portrait screen the rectangle keeps its authored anchors.

#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Screen.h"

namespace engine::ui {
class RectTransform;
}

class UIOrientationConstrainer : public engine::MonoBehaviour {
public:
    // Its own rectangle unless set before it is created.
    void SetRectTransform(engine::ui::RectTransform* rectTransform) noexcept { m_rectTransform = rectTransform; }

protected:
    void Awake() override;

private:
    void FitToSafeArea();

    engine::Ref<engine::ui::RectTransform> m_rectTransform;
    engine::ScreenOrientation m_currentOrientation = engine::ScreenOrientation::Portrait;
};
