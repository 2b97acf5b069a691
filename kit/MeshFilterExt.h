#pragma once
// Mesh helpers reached through a mesh filter.

#include <vector>

#include "platform/engine/MathTypes.h"

namespace engine {
class MeshFilter;
}

namespace ZRGameplay {

class MeshFilterExt {
public:
    MeshFilterExt() = delete;

    // Per-vertex tangents of the filter's shared mesh for normal mapping, from its triangles,
    // positions, first texture coordinates and normals: each triangle adds its texture-space
    // directions to its corners (one whose texture area is 0 adds nothing), and each vertex's sum
    // is made unit length at right angles to its normal, w -1 where the bitangent points against
    // normal × tangent, else +1. Empty (logged) when the mesh lacks normals or coordinates; empty
    // for a missing filter or mesh. The mesh keeps no tangents, so they are answered.
    [[nodiscard]] static std::vector<engine::Vector4> CalculateTangents(const engine::MeshFilter* m);
};

}  // namespace ZRGameplay
