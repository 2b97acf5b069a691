#pragma once
// The helicopter chase's screen: the crosshair fill while aiming, the road-block button once the
// crosshair is full, then the end group, and the continue button once the suspect is caught, which
// completes the level. The tutorial overlay opens with the screen.

#include "game/screens/GameScreen.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"

namespace engine::ui {
class Image;
}

class PoliceChaseScreen : public GameScreen {
public:
    struct Parts {
        engine::ui::Image* fill = nullptr;
        engine::GameObject* start = nullptr;  // the aiming group
        engine::GameObject* end = nullptr;
        engine::GameObject* roadBlock = nullptr;
        engine::GameObject* continueButton = nullptr;
    };

    // Template settings.
    void SetParts(const Parts& parts);

    // Button handlers.
    void OnRoadBlockPressed();
    void OnContinuePressed();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    engine::Ref<engine::ui::Image> m_fill;
    engine::Ref<engine::GameObject> m_start;
    engine::Ref<engine::GameObject> m_end;
    engine::Ref<engine::GameObject> m_roadBlock;
    engine::Ref<engine::GameObject> m_continue;
    ZRCore::Subscription m_updateCrossHair;
    ZRCore::Subscription m_roadBlockReady;
    ZRCore::Subscription m_suspectCaught;
};
