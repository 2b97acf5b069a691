#pragma once

#include "platform/engine/Event.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"

// The distant skyline: it keeps to its target's position every frame, and it is hidden while the
// VIP play mode runs and shown for every other. Main thread only.
class Skyline : public engine::MonoBehaviour {
public:
    // Scene setting: what it keeps to; without one it stays where it is.
    void SetTarget(engine::Transform* target) noexcept { m_target = target; }

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    engine::Ref<engine::Transform> m_target;
    ZRCore::Subscription m_minigameStarted;
};
