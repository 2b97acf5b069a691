#pragma once
// The renderer of a mesh deformed by a skeleton (a character). The engine does not animate
// skins, so the current pose is the mesh as it was given.

#include <memory>
#include <utility>
#include <vector>

#include "platform/engine/Ref.h"
#include "platform/engine/render/Mesh.h"
#include "platform/engine/render/Renderer.h"

namespace engine {

class Transform;

class SkinnedMeshRenderer final : public Renderer {
public:
    SkinnedMeshRenderer() = default;

    [[nodiscard]] const std::shared_ptr<Mesh>& sharedMesh() const noexcept { return m_sharedMesh; }
    void SetSharedMesh(std::shared_ptr<Mesh> mesh) noexcept { m_sharedMesh = std::move(mesh); }

    // Writes the current pose, scaled by the object's world scale, into `mesh` (which keeps its
    // name); an empty mesh when there is no shared mesh or it is not readable.
    void BakeMesh(Mesh& mesh) const;

    // The skeleton that deforms the mesh, one transform per bone slot of the mesh; an empty slot
    // (or a destroyed bone) reads as null.
    [[nodiscard]] std::vector<Transform*> bones() const;
    void SetBones(const std::vector<Transform*>& bones);

    [[nodiscard]] Bounds bounds() const override;

private:
    std::shared_ptr<Mesh> m_sharedMesh;
    std::vector<Ref<Transform>> m_bones;
};

}  // namespace engine
