/*
 * Brings in the chase scenery and takes it away again; an empty template skips only the scenery,
 * not the ad and fog switches.
 */
#include "game/modes/helicopter/VIPSceneSpawner.h"

#include "game/facade/Zarrow.h"
#include "platform/engine/maths/QuaternionMath.h"
#include "platform/engine/render/RenderSettings.h"

void VIPSceneSpawner::Awake() {
    if (m_scene)
        m_spawnedScene = Instantiate(m_scene, engine::Vector3(SPAWN_COORDINATE), engine::QuaternionMath::Identity());
    Zarrow::EnableBannerAds(false);
    engine::RenderSettings::SetFog(false);
}

void VIPSceneSpawner::OnDestroy() {
    engine::RenderSettings::SetFog(true);
    // The scenery was instantiated without a parent, so it has to be destroyed by hand.
    if (m_spawnedScene) Destroy(m_spawnedScene.Get());
    Zarrow::EnableBannerAds(true);
}
