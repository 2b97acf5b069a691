#pragma once
// Mesh helpers reached through a mesh filter.

#include <memory>
#include <string>

namespace engine {
class Mesh;
class MeshFilter;
}

namespace ZRGameplay {

class MeshFilterExt {
public:
    MeshFilterExt() = delete;

    // The filter's shared mesh made ready to be filled anew: a new mesh marked dynamic when it has
    // none, else its mesh cleared (no submeshes left); named in both cases. Null for no filter.
    static std::shared_ptr<engine::Mesh> PrepareNewShared(engine::MeshFilter* m, const std::string& name);

    // Stores per-vertex tangents in the filter's shared mesh for normal mapping, from its
    // triangles, positions, first texture coordinates and normals: each triangle adds its
    // texture-space directions to its corners (one whose texture area is 0 adds nothing), and each
    // vertex's sum is made unit length at right angles to its normal, w -1 where the bitangent
    // points against normal × tangent, else +1. Logged and left unchanged when the mesh lacks
    // normals or coordinates; nothing for a missing filter or mesh.
    static void CalculateTangents(engine::MeshFilter* m);
};

}  // namespace ZRGameplay
