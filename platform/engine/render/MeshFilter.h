#pragma once
// Holds the mesh that its object's MeshRenderer draws.

#include <memory>
#include <utility>

#include "platform/engine/Component.h"
#include "platform/engine/render/Mesh.h"

namespace engine {

class MeshFilter final : public Component {
public:
    MeshFilter() = default;

    [[nodiscard]] const std::shared_ptr<Mesh>& sharedMesh() const noexcept { return m_sharedMesh; }
    void SetSharedMesh(std::shared_ptr<Mesh> mesh) noexcept { m_sharedMesh = std::move(mesh); }

private:
    std::shared_ptr<Mesh> m_sharedMesh;
};

}  // namespace engine
