#include "game/modes/cpi/CPIFTUE.h"

#include "game/modes/cpi/CPICompletedEvent.h"
#include "kit/Controls/TouchArea.h"
#include "platform/engine/GameObject.h"
#include "sdk/core/UI/UIAnimator.h"

using ZRGameplay::TouchArea;

void CPIFTUE::Awake() {
    m_uiAnimator = GetComponent<ZRCore::UI::UIAnimator>();
    PlayAnimation(ANIM_CPI_FTUE_IN);
    m_levelComplete = CPICompletedEvent::CPILevelComplete().Subscribe([this] { gameObject()->SetActive(false); });
    m_touch = TouchArea::Input().Subscribe([this](TouchArea::PressType press) {
        PlayAnimation(press == TouchArea::PressType::DOWN ? ANIM_CPI_FTUE_OUT : ANIM_CPI_FTUE_IN);
    });
}

void CPIFTUE::OnDestroy() {
    m_touch.Reset();
    m_levelComplete.Reset();
}

void CPIFTUE::PlayAnimation(std::string_view state) {
    // After the level-complete event the hint is inactive but still hears touches; an inactive
    // animator would refuse each one with an error.
    if (m_uiAnimator && isActiveAndEnabled()) m_uiAnimator->PlayAnimation(state, {}, 0.0f, false, 0.0f, 0);
}
