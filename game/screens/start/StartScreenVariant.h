#pragma once
// The start screen shown over the city map when a level begins there: it reports where its money
// counter sits, so the map's coins fly to it, and its first tap zooms the map camera in and leaves
// through the cloud fade to the patrol. A new screen is made each time it shows, so its one-tap
// and one-fade marks start clear. Main thread only.

#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Transform.h"
#include "sdk/services/UserInterface/Screen.h"

class StartScreenVariant : public ZRUserInterface::Screen {
public:
    // The main camera's orthographic size at the end of the zoom.
    static constexpr float ZOOM_END_SIZE = 5.0f;
    // Seconds into the one-second zoom after which the exit fade starts.
    static constexpr float EXIT_FADE_AFTER = 0.5f;

    // Template data: the money counter's rectangle.
    void SetMoney(engine::Transform* money) noexcept { m_money = money; }

    // The first tap the connectivity gate allows starts the zoom; later taps are ignored.
    void TapToStart();

protected:
    void Awake() override;
    void Start() override;

private:
    // Two frames after the start, once the layout has settled.
    engine::Routine Zoom();
    // Once per screen.
    void TriggerExitFade();

    engine::Ref<engine::Transform> m_money;
    bool m_fadeTriggered = false;
    bool m_buttonPressed = false;
};
