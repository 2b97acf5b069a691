#pragma once

#include "platform/engine/GameObject.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Template.h"

// The VIP play mode's scenery: built far from the road, at (1000, 1000, 1000), for as long as this
// component lives, with banner ads and fog off meanwhile. Main thread only.
class VIPSceneSpawner : public engine::MonoBehaviour {
public:
    static constexpr float SPAWN_COORDINATE = 1000.0f;

    // Scene setting: the scenery template.
    void SetScene(engine::TemplateRef scene) { m_scene = std::move(scene); }

protected:
    void Awake() override;
    // Fog and banner ads come back on.
    void OnDestroy() override;

private:
    engine::TemplateRef m_scene;
    engine::Ref<engine::GameObject> m_spawnedScene;
};
