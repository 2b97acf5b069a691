#pragma once

#include <vector>

#include "game/themes/data/LightingType.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Ref.h"

// Shows each of its objects (a car's headlights, say) only under the lighting types listed for
// it. Decided once, when created, by the active lighting. Main thread only.
class HeadlightController : public engine::MonoBehaviour {
public:
    struct LightGoData {
        std::vector<LightingType> m_enabledFor;
        engine::Ref<engine::GameObject> m_go;
    };

    // Scene setting.
    void SetData(std::vector<LightGoData> data) { m_data = std::move(data); }

protected:
    // Without an active lighting no type is listed, so every object is hidden.
    void Awake() override;

private:
    std::vector<LightGoData> m_data;
};
