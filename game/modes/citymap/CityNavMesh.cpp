/*
 * Installs the map's navigation data on waking, so SetData must come first; destruction removes
 * all navigation data, not just this map's.
 */
#include "game/modes/citymap/CityNavMesh.h"

#include "platform/engine/navigation/NavMesh.h"

void CityNavMesh::Awake() {
    if (m_data) (void)engine::NavMesh::SetData(*m_data);
}

void CityNavMesh::OnDestroy() {
    if (m_data) engine::NavMesh::RemoveAllNavMeshData();
}
