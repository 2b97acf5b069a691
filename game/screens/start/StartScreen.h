#pragma once
// The screen before every patrol or story level and after every play mode that hands back to the
// patrol: a press anywhere on it (its offset control's touch area) starts the level once the
// connectivity gate allows; its buttons open the cosmetics shop and fade to the city map. Its
// decoration follows the level's kind, and the shop's button shows from the second level on.
// Main thread only.

#include "kit/Controls/IControllable.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "sdk/services/UserInterface/Screen.h"

namespace ZRGameplay {
class OffsetControl;
}

class StartScreen : public ZRUserInterface::Screen, public ZRGameplay::IOffsetControllable {
public:
    struct Parts {
        engine::GameObject* upgradeButton = nullptr;
        engine::GameObject* halvornElements = nullptr;      // shown on patrol levels
        engine::GameObject* policeStoryElements = nullptr;  // shown on story levels
    };

    // Template data.
    void SetParts(const Parts& parts);

    // Drag and release do nothing; the press is the play tap.
    void ControlChanged(engine::Vector2 /*offset*/) override {}
    void ControlStop() override {}
    void ControlStart() override;

    void UpgradeButtonPressed();
    void OnCityMapPressed();

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;

private:
    // One frame after the start: takes the offset control and shows the parts for the level.
    engine::Routine SetUpNextFrame();

    engine::Ref<ZRGameplay::OffsetControl> m_offsetControl;
    engine::Ref<engine::GameObject> m_upgradeButton;
    engine::Ref<engine::GameObject> m_halvornElements;
    engine::Ref<engine::GameObject> m_policeStoryElements;
};
