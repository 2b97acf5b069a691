#pragma once
// Laser beams from this object to a target: every frame, after everything else has moved, each
// line runs from its own position (point 0) to the target's (point 1). Main thread only.

#include <vector>

#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"
#include "platform/engine/render/LineRenderer.h"

class LaserController : public engine::MonoBehaviour {
public:
    // Scene data.
    void SetLineRenderers(const std::vector<engine::LineRenderer*>& lines);
    void SetTarget(engine::Transform* target) noexcept { m_target = target; }

protected:
    void LateUpdate() override;

private:
    std::vector<engine::Ref<engine::LineRenderer>> m_lineRenderers;
    engine::Ref<engine::Transform> m_target;
};
