#pragma once
// Installs the map's navigation mesh while its scene is loaded and removes it when the scene
// goes, so that no later scene finds the map's roads. Main thread only.

#include <memory>

#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/navigation/NavMeshData.h"

class CityNavMesh : public engine::MonoBehaviour {
public:
    static constexpr const char* PATH = "CityMap/CityMapNavMesh";

    // Scene setting, before the component wakes; without data nothing is installed.
    void SetData(std::shared_ptr<const engine::NavMeshData> data) { m_data = std::move(data); }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    std::shared_ptr<const engine::NavMeshData> m_data;
};
