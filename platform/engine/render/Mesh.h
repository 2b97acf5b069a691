#pragma once
// A triangle mesh: vertex positions, normals and up to eight texture-coordinate channels (each of
// 2, 3 or 4 components per vertex), and index lists, one per submesh. Nothing is drawn; the data
// is kept for the code that reads it, shared by the filters and renderers that hold the mesh.
//
// Data that does not fit the vertices (a normal or coordinate list of another length, an index
// out of range, an index list that is not whole triangles) is logged and refused. A mesh whose
// data has been given to the graphics device (UploadMeshData with markNoLongerReadable) is not
// readable: its data reads as empty and writes are refused, as on a device.

#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/engine/maths/MathTypes.h"
#include "platform/engine/physics/Bounds.h"

namespace engine {

class Mesh {
public:
    static constexpr int UV_CHANNELS = 8;

    Mesh() = default;
    explicit Mesh(std::string name) : m_name(std::move(name)) {}

    [[nodiscard]] const std::string& name() const noexcept { return m_name; }
    void SetName(std::string name) { m_name = std::move(name); }
    [[nodiscard]] bool isReadable() const noexcept { return m_readable; }
    // A hint that the mesh is rewritten often; kept, changes nothing here.
    void MarkDynamic() noexcept { m_dynamic = true; }
    [[nodiscard]] bool isDynamic() const noexcept { return m_dynamic; }
    // Drops the vertex data and the submeshes; the name stays.
    void Clear();
    void UploadMeshData(bool markNoLongerReadable) noexcept;

    [[nodiscard]] int vertexCount() const noexcept { return static_cast<int>(m_vertices.size()); }
    [[nodiscard]] const std::vector<Vector3>& vertices() const noexcept;
    // Refused when an index list refers past the new vertices; coordinate lists and normals of
    // another length are dropped.
    void SetVertices(std::vector<Vector3> vertices);
    [[nodiscard]] const std::vector<Vector3>& normals() const noexcept;
    void SetNormals(std::vector<Vector3> normals);
    // One per vertex: direction and, in w, the handedness of the bitangent (+1 or -1).
    [[nodiscard]] const std::vector<Vector4>& tangents() const noexcept;
    void SetTangents(std::vector<Vector4> tangents);
    // Each vertex gets the normalised sum of the normals of its triangles, weighted by their area.
    void RecalculateNormals();

    // The coordinates of a channel in [0, UV_CHANNELS), padded with zeros to four components,
    // and how many components they were given with (0 for an empty channel).
    [[nodiscard]] const std::vector<Vector4>& GetUVs(int channel) const;
    [[nodiscard]] int GetUVDimension(int channel) const;
    void SetUVs(int channel, const std::vector<Vector2>& uvs);
    void SetUVs(int channel, const std::vector<Vector3>& uvs);
    void SetUVs(int channel, const std::vector<Vector4>& uvs);

    [[nodiscard]] int subMeshCount() const noexcept { return static_cast<int>(m_subMeshes.size()); }
    [[nodiscard]] const std::vector<int>& GetTriangles(int subMesh) const;
    // Sets a submesh's indices, three per triangle; the submesh count grows to hold it.
    void SetTriangles(std::vector<int> triangles, int subMesh = 0);

    // The box around the vertices, in the mesh's own space; empty at the origin with none.
    [[nodiscard]] const Bounds& bounds() const noexcept { return m_bounds; }

private:
    struct UvChannel {
        int dimension = 0;
        std::vector<Vector4> values;
    };

    [[nodiscard]] bool Readable(std::string_view action) const;
    [[nodiscard]] bool FitsVertices(std::size_t count, std::string_view what) const;
    [[nodiscard]] bool ValidChannel(int channel) const;
    template <typename Coordinate>
    void PutUVs(int channel, const std::vector<Coordinate>& uvs, int dimension);
    void RecalculateBounds() noexcept;

    std::string m_name;
    bool m_readable = true;
    bool m_dynamic = false;
    std::vector<Vector3> m_vertices;
    std::vector<Vector3> m_normals;
    std::vector<Vector4> m_tangents;
    std::array<UvChannel, UV_CHANNELS> m_uvs;
    std::vector<std::vector<int>> m_subMeshes;
    Bounds m_bounds;
};

}  // namespace engine
