#pragma once
// The tutorial hint of an ad-creative capture: it fades in while nothing is pressed and out while
// a finger is down, and goes for good at the capture's level-complete event. It plays its states
// through the UI animator of its own object. Main thread only.

#include <string_view>

#include "platform/engine/Event.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Ref.h"

namespace ZRCore::UI {
class UIAnimator;
}

class CPIFTUE : public engine::MonoBehaviour {
public:
    static constexpr std::string_view ANIM_CPI_FTUE_IN = "CPI_FTUE_In";
    static constexpr std::string_view ANIM_CPI_FTUE_OUT = "CPI_FTUE_Out";

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void PlayAnimation(std::string_view state);

    engine::Ref<ZRCore::UI::UIAnimator> m_uiAnimator;
    ZRCore::Subscription m_touch;
    ZRCore::Subscription m_levelComplete;
};
