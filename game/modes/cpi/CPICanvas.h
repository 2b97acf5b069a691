#pragma once
// The capture canvas of an ad-creative scene: its level-complete screen stays hidden until the
// capture's level-complete event. Main thread only.

#include "platform/engine/Event.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Ref.h"

namespace engine {
class GameObject;
}

class CPICanvas : public engine::MonoBehaviour {
public:
    // Scene data, set before the canvas wakes.
    void SetLevelCompleteScreen(engine::GameObject* screen) noexcept { m_levelCompleteScreen = screen; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void ShowLevelCompleteScreen(bool show);

    engine::Ref<engine::GameObject> m_levelCompleteScreen;
    ZRCore::Subscription m_levelComplete;
};
