/*
 * Manages a renderer's materials and tests its world box against the cameras. The material list
 * and m_ownCopy run in parallel, and each method that changes one updates the other. isVisible
 * relies on the virtual bounds(), which MeshRenderer builds from its filter's mesh through
 * WorldBounds.
 */
#include "platform/engine/render/Renderer.h"

#include <array>
#include <utility>

#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/render/GeometryUtility.h"
#include "platform/engine/render/MeshFilter.h"

namespace engine {

void Renderer::SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials) {
    m_materials = std::move(materials);
    // New materials count as shared again, so the next materials() call copies them.
    m_ownCopy.assign(m_materials.size(), false);
}

std::shared_ptr<Material> Renderer::sharedMaterial() const noexcept {
    return m_materials.empty() ? nullptr : m_materials.front();
}

void Renderer::SetSharedMaterial(std::shared_ptr<Material> material) {
    if (m_materials.empty()) {
        m_materials.push_back(std::move(material));
        m_ownCopy.push_back(false);
    } else {
        m_materials.front() = std::move(material);
        m_ownCopy.front() = false;
    }
}

const std::vector<std::shared_ptr<Material>>& Renderer::materials() {
    for (std::size_t i = 0; i < m_materials.size(); ++i) {
        // Slots already copied are left alone, so repeated calls return the same objects and keep
        // changes made to them. Null slots stay null.
        if (m_ownCopy[i] || !m_materials[i]) continue;
        auto copy = std::make_shared<Material>(*m_materials[i]);
        copy->name += " (Instance)";
        // The copy takes the shared one's slot, so sharedMaterials() returns it too from now on.
        m_materials[i] = std::move(copy);
        m_ownCopy[i] = true;
    }
    return m_materials;
}

std::shared_ptr<Material> Renderer::material() {
    const auto& own = materials();
    return own.empty() ? nullptr : own.front();
}

Matrix4x4 Renderer::localToWorldMatrix() const { return transform()->localToWorldMatrix(); }

Bounds Renderer::bounds() const { return Bounds(transform()->position(), Vector3(0.0f)); }

bool Renderer::isVisible() const {
    if (!m_enabled || !gameObject()->activeInHierarchy()) return false;
    const Bounds box = bounds();
    // Layer 3 gives the mask bit 8.
    const int layerBit = 1 << gameObject()->layer();
    for (const Camera* camera : Camera::allCameras()) {
        if ((camera->cullingMask() & layerBit) == 0) continue;
        // Each camera's own planes: cameras differ in place, aim and lens.
        if (GeometryUtility::TestPlanesAABB(GeometryUtility::CalculateFrustumPlanes(*camera), box)) return true;
    }
    return false;
}

// A rotated box is no longer aligned to the axes, so all eight corners are transformed and a new
// box is put around them; it can be larger than the mesh needs.
Bounds Renderer::WorldBounds(const Bounds& local) const {
    const Matrix4x4 toWorld = localToWorldMatrix();
    // The eight corners by number, bit i choosing the side along axis i. A plain array, since clang
    // (the fuzz build) cannot compile this library's iota_view.
    constexpr std::array<int, 8> CORNERS{0, 1, 2, 3, 4, 5, 6, 7};
    return Bounds::Enclosing(CORNERS, [&toWorld, &local](int corner) {
        // Corner 5 is binary 101, giving the signs (1, -1, 1).
        const Vector3 sign((corner & 1) ? 1.0f : -1.0f, (corner & 2) ? 1.0f : -1.0f, (corner & 4) ? 1.0f : -1.0f);
        return Vector3(toWorld * Vector4(local.center + sign * local.extents, 1.0f));
    });
}

Bounds MeshRenderer::bounds() const {
    const auto* filter = GetComponent<MeshFilter>();
    // Without a filter or a mesh, the base class's zero-sized box at the object's position is
    // used.
    return filter && filter->sharedMesh() ? WorldBounds(filter->sharedMesh()->bounds()) : Renderer::bounds();
}

}  // namespace engine
