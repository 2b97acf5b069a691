/*
 * Records draw requests and image copies in one shared store stamped with the frame number. The
 * first request of a new frame empties both lists, while the readers only compare the stamp and
 * answer an empty span when it is old. Until that request or Reset, the old entries keep their
 * meshes and materials alive.
 */
#include "platform/engine/render/Graphics.h"

#include <vector>

#include <fmt/format.h>

#include "platform/engine/Debug.h"
#include "platform/engine/Time.h"

namespace engine {
namespace {
struct FrameDraws {
    int frame = -1;
    std::vector<DrawCall> calls;
    std::vector<ImageCopy> copies;
};

FrameDraws s_draws;

bool IsCurrentFrame() noexcept { return s_draws.frame == Time::frameCount(); }

// The lists keep their capacity: a steady frame allocates nothing.
FrameDraws& CurrentFrame() noexcept {
    if (!IsCurrentFrame()) {
        s_draws.frame = Time::frameCount();
        s_draws.calls.clear();
        s_draws.copies.clear();
    }
    return s_draws;
}
}  // namespace

void Graphics::DrawMesh(const std::shared_ptr<Mesh>& mesh, const Matrix4x4& matrix,
                        const std::shared_ptr<Material>& material, int layer, const Camera* camera, int subMeshIndex,
                        const MaterialPropertyBlock* properties) {
    if (!mesh || !material) {
        Debug::LogError(std::string("Graphics.DrawMesh: the request is refused because it has no ") +
                        (mesh ? "material." : "mesh."));
        return;
    }
    // A mesh with two submeshes accepts 0 and 1; 2 is refused.
    if (subMeshIndex < 0 || subMeshIndex >= mesh->subMeshCount()) {
        Debug::LogError(fmt::format("Graphics.DrawMesh: the mesh '{}' has no submesh {}; the request is refused.",
                                    mesh->name(), subMeshIndex));
        return;
    }
    // The block is copied, so the caller may change or reuse it at once. The material is shared,
    // so later changes to it show in the recorded call, and the camera is a bare pointer that the
    // record does not keep alive.
    CurrentFrame().calls.push_back(
        {mesh, matrix, material, layer, camera, subMeshIndex, properties ? *properties : MaterialPropertyBlock{}});
}

void Graphics::Blit(const Camera& camera, const std::shared_ptr<Material>& material) {
    if (!material) {
        Debug::LogError("Graphics.Blit: the copy is refused because it has no material.");
        return;
    }
    // The third member copies just the material's values, so two copies through one material
    // changed in between keep their own.
    CurrentFrame().copies.push_back({&camera, material, *material});
}

// A view into the list, not a copy: a later request may reallocate or clear it, so don't hold the
// span across one.
std::span<const DrawCall> Graphics::drawCalls() noexcept {
    return IsCurrentFrame() ? std::span<const DrawCall>(s_draws.calls) : std::span<const DrawCall>();
}

std::span<const ImageCopy> Graphics::imageCopies() noexcept {
    return IsCurrentFrame() ? std::span<const ImageCopy>(s_draws.copies) : std::span<const ImageCopy>();
}

void Graphics::Reset() noexcept {
    s_draws.frame = -1;
    s_draws.calls.clear();
    s_draws.copies.clear();
}

}  // namespace engine
