/*
 * Bakes the shared mesh into another mesh and keeps the bone list. The bake applies only the
 * object's scale; the bones do not enter into it.
 */
#include "platform/engine/render/SkinnedMeshRenderer.h"

#include <string>
#include <vector>

#include "platform/engine/Debug.h"
#include "platform/engine/Transform.h"

namespace engine {

void SkinnedMeshRenderer::BakeMesh(Mesh& mesh) const {
    // Built aside and assigned at the end, so the target may even be the shared mesh itself. With
    // no shared mesh, or an unreadable one, the target ends up empty but keeps its name.
    Mesh baked(mesh.name());
    if (m_sharedMesh && !m_sharedMesh->isReadable()) {
        Debug::LogError("SkinnedMeshRenderer on '" + name() + "': the mesh '" + m_sharedMesh->name() +
                        "' is not readable, so its pose cannot be baked.");
    } else if (m_sharedMesh) {
        baked = *m_sharedMesh;
        baked.SetName(mesh.name());
        const Vector3 scale = transform()->lossyScale();
        std::vector<Vector3> vertices = baked.vertices();
        for (Vector3& vertex : vertices) vertex *= scale;
        // The count is unchanged, so the other lists survive, and the bounds are recomputed for
        // the scaled positions.
        baked.SetVertices(std::move(vertices));
    }
    mesh = std::move(baked);
}

std::vector<Transform*> SkinnedMeshRenderer::bones() const {
    std::vector<Transform*> bones;
    bones.reserve(m_bones.size());
    for (const Ref<Transform>& bone : m_bones) bones.push_back(bone.Get());
    return bones;
}

void SkinnedMeshRenderer::SetBones(const std::vector<Transform*>& bones) { m_bones.assign(bones.begin(), bones.end()); }

Bounds SkinnedMeshRenderer::bounds() const {
    return m_sharedMesh ? WorldBounds(m_sharedMesh->bounds()) : Renderer::bounds();
}

}  // namespace engine
