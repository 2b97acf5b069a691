#pragma once
// The screen over the city map when the player opens it from the start screen. Two frames after
// it starts it reports where its money counter sits, so that the map's coins fly to it. Its exit
// asks for the "int_meta_exit" interstitial and, once that has finished, leaves the map for the
// next level. Main thread only.

#include "game/screens/GameScreen.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Transform.h"

class CityMapScreen : public GameScreen {
public:
    // Template data: the money counter's rectangle.
    void SetMoney(engine::Transform* money) noexcept { m_money = money; }

    // Bound to the exit button; a second press while the first is under way does nothing.
    void Exit();
    // The exit's continuation.
    void ExitAdComplete();

protected:
    void Start() override;

private:

    engine::Ref<engine::Transform> m_money;
    bool m_exiting = false;
};
