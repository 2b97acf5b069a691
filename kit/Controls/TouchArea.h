#pragma once
// A UI area (put it on an object with a raycast-target graphic) that turns pointer down and up on
// it into one global press signal: the static Input event and the IsInputDown flag. The flag is
// shared by every touch area, so a press that began on one area ends wherever the pointer goes up.
// Main thread only.

#include "platform/engine/Event.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/ui/PointerEventData.h"

namespace ZRGameplay {

class TouchArea : public engine::MonoBehaviour,
                  public engine::ui::IPointerDownHandler,
                  public engine::ui::IPointerUpHandler {
public:
    enum class PressType { DOWN = 0, UP = 1 };

    [[nodiscard]] static ZRCore::Event<PressType>& Input();
    [[nodiscard]] static bool IsInputDown() noexcept { return s_pressed; }

    // Scene data. Off: one pointer is tracked at a time and other fingers are ignored.
    void SetSupportMultiTouch(bool supportMultiTouch) noexcept { m_supportMultiTouch = supportMultiTouch; }

    void OnPointerDown(const engine::ui::PointerEventData& eventData) override;
    void OnPointerUp(const engine::ui::PointerEventData& eventData) override;

protected:
    // A press must not outlive the area that would have ended it.
    void OnDisable() override;

private:
    static void Release();

    bool m_supportMultiTouch = true;
    int m_lastTouchID = 0;
    static inline bool s_pressed = false;
};

}  // namespace ZRGameplay
