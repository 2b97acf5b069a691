#include "kit/Extensions/MeshFilterExt.h"

#include <cstddef>
#include <utility>
#include <vector>

#include "platform/engine/Debug.h"
#include "platform/engine/maths/VectorMath.h"
#include "platform/engine/render/Mesh.h"
#include "platform/engine/render/MeshFilter.h"

namespace ZRGameplay {
using engine::Vector3;
using engine::VectorMath;

std::shared_ptr<engine::Mesh> MeshFilterExt::PrepareNewShared(engine::MeshFilter* m, const std::string& name) {
    if (!m) return nullptr;
    if (const auto& mesh = m->sharedMesh()) {
        mesh->Clear();
        mesh->SetName(name);
        return mesh;
    }
    auto mesh = std::make_shared<engine::Mesh>(name);
    mesh->MarkDynamic();
    m->SetSharedMesh(mesh);
    return mesh;
}

void MeshFilterExt::CalculateTangents(engine::MeshFilter* m) {
    if (!m || !m->sharedMesh()) return;
    engine::Mesh& mesh = *m->sharedMesh();
    const std::vector<Vector3>& positions = mesh.vertices();
    const std::vector<Vector3>& normals = mesh.normals();
    const std::vector<engine::Vector4>& uvs = mesh.GetUVs(0);
    if (normals.size() != positions.size() || uvs.size() != positions.size()) {
        engine::Debug::LogError("CalculateTangents: mesh '" + mesh.name() +
                                "' needs a normal and a first texture coordinate per vertex");
        return;
    }

    std::vector<Vector3> uDirections(positions.size(), Vector3(0.0f));
    std::vector<Vector3> vDirections(positions.size(), Vector3(0.0f));
    for (int subMesh = 0; subMesh < mesh.subMeshCount(); ++subMesh) {
        const std::vector<int>& triangles = mesh.GetTriangles(subMesh);
        for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
            const auto a = static_cast<std::size_t>(triangles[i]);
            const auto b = static_cast<std::size_t>(triangles[i + 1]);
            const auto c = static_cast<std::size_t>(triangles[i + 2]);
            const Vector3 edge1 = positions[b] - positions[a];
            const Vector3 edge2 = positions[c] - positions[a];
            const engine::Vector2 uv1 = engine::Vector2(uvs[b]) - engine::Vector2(uvs[a]);
            const engine::Vector2 uv2 = engine::Vector2(uvs[c]) - engine::Vector2(uvs[a]);
            const float determinant = uv1.x * uv2.y - uv2.x * uv1.y;
            if (determinant == 0.0f) continue;
            const float r = 1.0f / determinant;
            const Vector3 u = (edge1 * uv2.y - edge2 * uv1.y) * r;
            const Vector3 v = (edge2 * uv1.x - edge1 * uv2.x) * r;
            for (const std::size_t corner : {a, b, c}) {
                uDirections[corner] += u;
                vDirections[corner] += v;
            }
        }
    }

    std::vector<engine::Vector4> tangents;
    tangents.reserve(positions.size());
    for (std::size_t i = 0; i < positions.size(); ++i) {
        const Vector3& normal = normals[i];
        const Vector3& u = uDirections[i];
        const Vector3 tangent = VectorMath::Normalize(u - normal * VectorMath::Dot(normal, u));
        const float handedness = VectorMath::Dot(VectorMath::Cross(normal, u), vDirections[i]) < 0.0f ? -1.0f : 1.0f;
        tangents.emplace_back(tangent, handedness);
    }
    mesh.SetTangents(std::move(tangents));
}

}  // namespace ZRGameplay
