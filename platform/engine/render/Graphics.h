#pragma once
// Immediate drawing. Nothing is drawn: each request is recorded as it would be drawn, and the
// requests of the current frame can be read back (a new frame starts an empty list). So are the
// copies of a camera's finished image through a material (the full-screen image effects).

#include <memory>
#include <span>

#include "platform/engine/maths/MathTypes.h"
#include "platform/engine/render/Material.h"
#include "platform/engine/render/MaterialPropertyBlock.h"
#include "platform/engine/render/Mesh.h"

namespace engine {

class Camera;

struct DrawCall {
    std::shared_ptr<const Mesh> mesh;
    Matrix4x4 matrix{1.0f};
    std::shared_ptr<const Material> material;
    int layer = 0;
    const Camera* camera = nullptr;  // null: every camera
    int subMeshIndex = 0;
    MaterialPropertyBlock properties;  // as they were when the request was made
};

struct ImageCopy {
    const Camera* camera = nullptr;
    std::shared_ptr<const Material> material;
    MaterialProperties properties;  // the material's values when the copy was made
};

class Graphics {
public:
    // Requests the submesh drawn with the material at that matrix, for one camera or (null) all,
    // with the values of `properties` over the material's. A missing mesh or material, or a
    // submesh the mesh does not have, is logged and refused.
    static void DrawMesh(const std::shared_ptr<Mesh>& mesh, const Matrix4x4& matrix,
                         const std::shared_ptr<Material>& material, int layer, const Camera* camera = nullptr,
                         int subMeshIndex = 0, const MaterialPropertyBlock* properties = nullptr);

    // Copies the camera's rendered image back onto it through the material. A missing material is
    // logged and refused.
    static void Blit(const Camera& camera, const std::shared_ptr<Material>& material);

    // This frame's requests, in the order they were made.
    [[nodiscard]] static std::span<const DrawCall> drawCalls() noexcept;
    [[nodiscard]] static std::span<const ImageCopy> imageCopies() noexcept;
    // Engine side, when a run ends: the frame numbers start again, so requests of the last run's
    // frame would otherwise pass for the next run's.
    static void Reset() noexcept;
};

}  // namespace engine
