#pragma once
// The renderer of a mesh deformed by a skeleton (a character). The engine does not animate
// skins, so the current pose is the mesh as it was given.

#include <memory>
#include <utility>

#include "platform/engine/render/Mesh.h"
#include "platform/engine/render/Renderer.h"

namespace engine {

class SkinnedMeshRenderer final : public Renderer {
public:
    SkinnedMeshRenderer() = default;

    [[nodiscard]] const std::shared_ptr<Mesh>& sharedMesh() const noexcept { return m_sharedMesh; }
    void SetSharedMesh(std::shared_ptr<Mesh> mesh) noexcept { m_sharedMesh = std::move(mesh); }

    // Writes the current pose, scaled by the object's world scale, into `mesh` (which keeps its
    // name); an empty mesh when there is no shared mesh or it is not readable.
    void BakeMesh(Mesh& mesh) const;

    [[nodiscard]] Bounds bounds() const override;

private:
    std::shared_ptr<Mesh> m_sharedMesh;
};

}  // namespace engine
